/*
 * Gathers a whole reply from a stream and passes on the stream's events, but turns a reply that is
 * too large or has a failing status into an error.
 */
#include "platform/net/http_loader.h"

namespace oblanto {

HttpLoader::HttpLoader() {
    stream_.open().add(lifetime_, [this] { open().dispatch(); });
    stream_.progress().add(lifetime_, [this](const ProgressEvent& event) { onProgress(event); });
    stream_.complete().add(lifetime_, [this] { onComplete(); });
    stream_.ioError().add(lifetime_, [this](const ErrorEvent& event) { ioError().dispatch(event); });
    stream_.securityError().add(lifetime_,
                                [this](const ErrorEvent& event) { securityError().dispatch(event); });
}

void HttpLoader::load(const HttpRequest& request) {
    data_.clear();
    // Each lane has connections of its own, so calls do not wait behind the resources that are
    // being fetched.
    stream_.load(request, request.method == HttpMethod::Get ? HttpLane::Resources : HttpLane::Calls);
}

void HttpLoader::onProgress(const ProgressEvent& event) {
    // The announced total counts as well, so a reply that admits to being too large is stopped
    // early. One of unknown length is stopped when the bytes received pass the limit.
    if (std::max(event.bytesLoaded, event.bytesTotal) > kMaxBodyBytes) {
        // Closed before the error goes out, as a listener may start a new load, which closing
        // afterwards would end.
        close();
        ioError().dispatch({"The reply is too large"});
    } else {
        progress().dispatch(event);
    }
}

void HttpLoader::onComplete() {
    // Taken before the status is checked, so the body is in place for listeners of the error too.
    data_ = stream_.takeBytes();
    // Whole-number division leaves the hundreds: 204 gives 2 and completes, 304 gives 3 and is an
    // error.
    if (status() / 100 == 2) {
        complete().dispatch();
    } else {
        ioError().dispatch({QString("The server answered with status %1").arg(status())});
    }
}

}  // namespace oblanto
