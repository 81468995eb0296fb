#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "publisher/http/certificate.h"
#include "publisher/http/messages.h"

namespace oblanto::publisher {

/// Speaks HTTP/1.1 over TLS on connected sockets, from any number of threads at once.
class HttpsProtocol {
public:
    /// Holds a transfer back. It is given a wait that lasts the time asked for, or returns false as soon
    /// as the connection is gone.
    using Wait = std::function<bool(std::chrono::milliseconds)>;
    using Stall = std::function<void(const Wait&)>;

    struct Answer {
        Reply reply;
        Delivery delivery;
        Stall stall;  ///< Called where the delivery stalls.
    };
    using Handler = std::function<Answer(const Request&)>;

    HttpsProtocol(const Certificate& certificate, const Handler& handler);
    ~HttpsProtocol();

    /// Answers requests until either side ends the connection.
    void serve(int socket);

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace oblanto::publisher
