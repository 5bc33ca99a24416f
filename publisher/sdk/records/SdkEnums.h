/*
 * Fixes the integers behind the layer's named choices. SocialManager casts a LoginType straight to
 * int for the platform call, so changing a number there changes what is sent.
 */
#pragma once

namespace zx {

/// The enumerations the layer exchanges with the platform side, with their wire values.
enum class LoginType {
    TYPE_NULL = 0,
    TYPE_WX = 1,
    TYPE_QQ = 2,
    TYPE_FACEBOOK = 3,
    TYPE_MSDK = 4,
    TYPE_AliGame = 5,
    TYPE_Downjoy = 6,
    TYPE_Vivo = 7,
    TYPE_AliPay = 8,
    TYPE_Common = 9,
    TYPE_Huawei = 10,
    TYPE_Xiaomi = 11,
    TYPE_Oppo = 12,
    CopyRight = 13
};
// Matches LoginType's numbers from 6 to 13 but not throughout: 3 is Email here and TYPE_FACEBOOK
// there, so a cast does not convert one into the other.
enum class AccountType {
    Travel = 0,
    WeChat = 1,
    QQ = 2,
    Email = 3,
    Phone = 4,
    Mini = 5,
    Downjoy = 6,
    Vivo = 7,
    AliPay = 8,
    Common = 9,
    Huawei = 10,
    Xiaomi = 11,
    Oppo = 12,
    CopyRight = 13
};
enum class ShareType {
    ShareTypeBigPicture = 0,
    ShareTypeJumpLink = 1,
    ShareTypeMiniProgram = 2,
    ShareTypeText = 3,
    ShareTypeVideo = 4,
    ShareTypeGIF = 5
};
enum class ShareStatus { FAIL = 0, SUCCESS = 1, CANCEL = 2 };
enum class WxCustomerStatus { WxOk = 1000, WxNotInstall = 1001, WxLow = 1002 };
// No enumerator has the value 0, so a value-initialised SceneType matches none.
enum class SceneType { Material = 1, Comment = 2, Forum = 3, SocialLog = 4 };
enum class DomainType { Game = 0, App = 1 };
enum class SensitiveWordType { Pass = 0, Risky = 1, Review = 2, Fail = 3 };
enum class SurveyResState { UnLoad = 0, Loading = 1, Loaded = 2, LoadFail = 3 };

} // namespace zx
