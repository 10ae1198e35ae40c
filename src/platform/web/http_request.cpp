/*
 * Sends a web request through the page and keeps the answer until it is polled. The page knows a
 * request only by its number, under which the constructor enters it in the shared map;
 * zimblora_http_done looks it up there, fills in the text or the error, and marks it done. A
 * request destroyed early leaves the map, so a late answer finds nothing to write to.
 */
#include "platform/services/http_request.h"

#include <map>

#include "platform/web/page.h"

namespace zimblora {

// The page fetches; its answer comes back between two frames through zimblora_http_done.
struct HttpRequest::Transfer {
    static inline std::map<int, Transfer*> running;
    static inline int latestId = 0;

    int id = ++latestId;
    bool isDone = false;
    std::string error;
    std::string text;
};

HttpRequest::HttpRequest(const std::string& url, std::chrono::milliseconds timeLimit)
    : transfer_(std::make_unique<Transfer>()) {
    Transfer::running[transfer_->id] = transfer_.get();
    page::http_get(transfer_->id, url.data(), static_cast<int>(url.size()),
                   static_cast<int>(timeLimit.count()));
}

HttpRequest::~HttpRequest() {
    // The erase counts 1 only while no answer has come, so a finished request is not aborted.
    if (Transfer::running.erase(transfer_->id)) page::http_abort(transfer_->id);
}

bool HttpRequest::Poll() const { return transfer_->isDone; }
const std::string& HttpRequest::Error() const { return transfer_->error; }
const std::string& HttpRequest::Text() const { return transfer_->text; }

}  // namespace zimblora

void zimblora::page::zimblora_http_done(int request, int status, char* bytes, int length) {
    using zimblora::HttpRequest;
    // Owned before anything else, so the bytes are freed on the early return too.
    const std::unique_ptr<char, void (*)(void*)> owned(bytes, std::free);
    const auto found = HttpRequest::Transfer::running.find(request);
    if (found == HttpRequest::Transfer::running.end()) return;
    HttpRequest::Transfer& transfer = *found->second;
    // This drops only the map's pointer; the transfer itself belongs to its HttpRequest.
    HttpRequest::Transfer::running.erase(found);
    if (status < 200 || status >= 300) {
        transfer.error = status ? "The server answered " + std::to_string(status) : "There is no answer";
    } else if (length < 0 || static_cast<std::size_t>(length) > HttpRequest::kLargestReply) {
        transfer.error = "The reply is too long";
    } else {
        transfer.text.assign(bytes, static_cast<std::size_t>(length));
    }
    transfer.isDone = true;
}
