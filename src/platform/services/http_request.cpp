/*
 * Carries out one GET with libcurl on its own thread. Transfer waits and advances by turns until
 * Finish marks the end or the destructor abandons the request, while Receive gathers the reply
 * from inside curl_multi_perform.
 */
#include "platform/services/http_request.h"

#include <curl/curl.h>

namespace zimblora {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestWait = 1000;  // milliseconds; data, a timer or a wake-up ends it sooner

}  // namespace

HttpRequest::HttpRequest(const std::string& url, std::chrono::milliseconds timeLimit)
    : transfer_(curl_easy_init()), poller_(curl_multi_init()) {
    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(transfer_, option, value) == CURLE_OK;
    };
    // The first option that libcurl refuses ends the chain, so no request goes out with a setting
    // missing. The first address may be plain http, but a redirect must lead to https. A status of
    // 400 or above counts as an error.
    const bool isReady = set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
                         set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
                         set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMostRedirects) &&
                         set(CURLOPT_REDIR_PROTOCOLS_STR, "https") && set(CURLOPT_FAILONERROR, 1L) &&
                         set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count())) &&
                         set(CURLOPT_NOSIGNAL, 1L) &&
                         set(CURLOPT_QUICK_EXIT, 1L) &&  // or giving up would wait for a slow name lookup
                         set(CURLOPT_WRITEFUNCTION, &Receive) && set(CURLOPT_WRITEDATA, this) &&
                         curl_multi_add_handle(poller_, transfer_) == CURLM_OK;
    if (!isReady) Finish("The request cannot be made");
    // Started even after a failure: isDone_ then ends Transfer at once, and the destructor still
    // has a thread to join.
    thread_ = std::thread(&HttpRequest::Transfer, this);
}

HttpRequest::~HttpRequest() {
    isAbandoned_ = true;
    // libcurl remembers a wake-up that comes between two polls, so the next poll returns at once.
    // The handles are released only after the join, as the thread uses them.
    curl_multi_wakeup(poller_);
    thread_.join();
    curl_multi_remove_handle(poller_, transfer_);
    curl_easy_cleanup(transfer_);
    curl_multi_cleanup(poller_);
}

void HttpRequest::Transfer() {
    while (!isDone_ && !isAbandoned_) {
        curl_multi_poll(poller_, nullptr, 0, kLongestWait, nullptr);
        Advance();
    }
}

void HttpRequest::Advance() {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(poller_, &count); code != CURLM_OK) {
        Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(poller_, &count)) {
        const CURLcode result = message->data.result;
        Finish(result == CURLE_OK            ? ""
               : result == CURLE_WRITE_ERROR ? "The reply is too long"
                                             : curl_easy_strerror(result));
    }
}

// Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Advance words
// as too long a reply. Exactly 8388608 bytes still fit.
std::size_t HttpRequest::Receive(char* bytes, std::size_t, std::size_t count, void* request) {
    std::string& text = static_cast<HttpRequest*>(request)->text_;
    if (text.size() + count > kLargestReply) return 0;
    text.append(bytes, count);
    return count;
}

void HttpRequest::Finish(const std::string& error) {
    // Set before isDone_, which tells other threads that the error may be read.
    error_ = error;
    isDone_ = true;
}

}  // namespace zimblora
