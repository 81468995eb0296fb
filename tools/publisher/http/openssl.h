#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/err.h>

namespace oblanto::publisher {

/// Throws OpenSSL's own account of what went wrong unless the call succeeded.
inline void checkOpenSsl(bool succeeded) {
    if (!succeeded) {
        const char* reason = ERR_reason_error_string(ERR_get_error());
        throw std::runtime_error(std::string("OpenSSL: ") + (reason ? reason : "unknown error"));
    }
}

/// Takes charge of a newly made OpenSSL object.
template <typename T, typename Free>
[[nodiscard]] std::unique_ptr<T, Free> owned(T* object, Free free) {
    checkOpenSsl(object != nullptr);
    return {object, free};
}

}  // namespace oblanto::publisher
