#pragma once

namespace framework {

/// The operating system's answer to the app-tracking consent prompt.
enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

} // namespace framework
