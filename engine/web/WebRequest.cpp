#include "engine/web/WebRequest.h"

namespace engine {

std::string LoggableAddress(std::string_view url) {
    std::string_view address = url.substr(0, url.find_first_of("?#"));
    // "scheme://user:password@host/path": the user part goes, the rest stays.
    const std::size_t authority = address.find("://");
    const std::size_t start = authority == std::string_view::npos ? 0 : authority + 3;
    const std::size_t pathStart = address.find('/', start);
    const std::string_view host = address.substr(
        start, pathStart == std::string_view::npos ? std::string_view::npos : pathStart - start);
    const std::size_t at = host.rfind('@');
    if (at == std::string_view::npos) {
        return std::string(address);
    }
    return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

} // namespace engine
