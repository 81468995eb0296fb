#include "publisher/http/https_server.h"

#include <algorithm>
#include <iterator>

#include <poll.h>

namespace oblanto::publisher {
namespace {

constexpr size_t kRecordedRequests = 10'000;
constexpr std::chrono::milliseconds kReleaseCheckInterval{2};

bool covers(const QString& pattern, const QString& path) {
    return pattern.isEmpty() || pattern.endsWith('/') ? path.startsWith(pattern) : path == pattern;
}

template <typename Rule>
std::optional<Rule> ruleFor(const std::map<QString, Rule>& rules, const QString& path) {
    // A pattern sorts after the shorter ones that cover it.
    const auto found = std::find_if(rules.rbegin(), rules.rend(),
                                    [&](const auto& rule) { return covers(rule.first, path); });
    return found == rules.rend() ? std::nullopt : std::optional(found->second);
}

}  // namespace

HttpsServer::HttpsServer(Handler handler, quint16 port, const Certificate& certificate)
    : handler_(std::move(handler)),
      certificatePem_(certificate.pem),
      protocol_(certificate, [this](const Request& request) { return answer(request); }),
      listener_(port, [this](int socket) {
          if (const std::chrono::milliseconds delay = connectionDelay_; delay > std::chrono::milliseconds()) {
              // A client that hangs up meanwhile ends the wait.
              pollfd hangUp{.fd = socket, .events = POLLRDHUP};
              if (poll(&hangUp, 1, static_cast<int>(delay.count())) > 0) {
                  return;
              }
          }
          protocol_.serve(socket);
      }) {}

QString HttpsServer::url(const QString& path) const {
    return "https://127.0.0.1:" + QString::number(port()) + '/' + path;
}

void HttpsServer::serve(const QString& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[path] = std::move(reply);
}

void HttpsServer::deliver(const QString& path, Delivery delivery) {
    const std::scoped_lock lock(mutex_);
    deliveries_[path] = delivery;
}

void HttpsServer::restore(const QString& path) {
    const std::scoped_lock lock(mutex_);
    replies_.erase(path);
    deliveries_.erase(path);
}

void HttpsServer::release() {
    const std::scoped_lock lock(mutex_);
    for (auto& [path, delivery] : deliveries_) {
        delivery.stall = false;
        delivery.stallAfter.reset();
    }
    ++releases_;
}

std::vector<Request> HttpsServer::requests(const QString& path) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Request> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const Request& request) { return covers(path, request.path); });
    return found;
}

void HttpsServer::clearRequests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
}

HttpsProtocol::Answer HttpsServer::answer(const Request& request) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    if (requests_.size() > kRecordedRequests) {
        requests_.pop_front();
    }
    std::optional<Reply> reply = ruleFor(replies_, request.path);
    const Delivery delivery = ruleFor(deliveries_, request.path).value_or(Delivery{});
    const int releases = releases_;
    lock.unlock();

    if (!reply) {
        reply = handler_ ? handler_(request) : Reply::error(404);
    }
    return {*reply, delivery, [this, releases](const auto& wait) { stall(releases, wait); }};
}

void HttpsServer::stall(int releases, const HttpsProtocol::Wait& wait) {
    ++stalled_;
    while (releases_ == releases && wait(kReleaseCheckInterval)) {
    }
    --stalled_;
}

}  // namespace oblanto::publisher
