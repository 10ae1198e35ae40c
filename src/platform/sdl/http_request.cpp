/*
 * Fetches a URL through libcurl on a thread of its own, while the owner asks through Poll whether
 * it has ended. Constructing a request sets up the handles and starts the thread; Run then drives
 * the transfer, Receive gathers the body and Finish records the outcome. Error and Text are plain
 * strings that the thread writes, so read them once Poll returns true. Destroying the request
 * early gives up the transfer and joins the thread.
 */
#include "platform/services/http_request.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace zimblora {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestWait = 1000;  // milliseconds; data, a timer or a wake-up ends it sooner

}  // namespace

// It has a thread of its own: reading the system's certificates alone takes several frames.
struct HttpRequest::Transfer {
    Transfer(const std::string& url, std::chrono::milliseconds timeLimit)
        : easy(curl_easy_init()), multi(curl_multi_init()) {
        const auto set = [&](CURLoption option, auto value) {
            return curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        // libcurl takes these as variadic arguments, hence 1L and the cast to long. It copies the
        // strings, so url need not outlive the constructor.
        const bool isReady = set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
                             set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
                             set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMostRedirects) &&
                             set(CURLOPT_REDIR_PROTOCOLS_STR, "https") && set(CURLOPT_FAILONERROR, 1L) &&
                             set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count())) &&
                             set(CURLOPT_NOSIGNAL, 1L) &&
                             set(CURLOPT_QUICK_EXIT, 1L) &&  // or giving up would wait for a slow name lookup
                             set(CURLOPT_WRITEFUNCTION, &Receive) && set(CURLOPT_WRITEDATA, this) &&
                             curl_multi_add_handle(multi, easy) == CURLM_OK;
        // Run then finds isDone set and returns at once, which still leaves the destructor a
        // thread to join.
        if (!isReady) Finish("The request cannot be made");
        thread = std::thread(&Transfer::Run, this);
    }

    ~Transfer() {
        // The flag is set before the wake-up, so that Run sees it when the poll returns. The
        // thread uses both handles until it is joined, so they are freed after that.
        isAbandoned = true;
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    void Run() {
        while (!isDone && !isAbandoned) {
            curl_multi_poll(multi, nullptr, 0, kLongestWait, nullptr);
            Advance();
        }
    }

    void Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &count); code != CURLM_OK) {
            Finish(curl_multi_strerror(code));
        } else if (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const CURLcode result = message->data.result;
            Finish(result == CURLE_OK            ? ""
                   : result == CURLE_WRITE_ERROR ? "The reply is too long"
                                                 : curl_easy_strerror(result));
        }
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& text = static_cast<Transfer*>(transfer)->text;
        // Taking fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR, which Advance
        // reports as too long a reply. Exactly kLargestReply bytes still pass.
        if (text.size() + count > kLargestReply) return 0;
        text.append(bytes, count);
        return count;
    }

    void Finish(const std::string& message) {
        // Written before the atomic flag, so whoever sees isDone true also sees the final error
        // and text.
        error = message;
        isDone = true;
    }

    CURL* easy;
    CURLM* multi;
    std::atomic<bool> isDone = false;
    std::atomic<bool> isAbandoned = false;
    std::string error;
    std::string text;
    std::thread thread;
};

HttpRequest::HttpRequest(const std::string& url, std::chrono::milliseconds timeLimit)
    : transfer_(std::make_unique<Transfer>(url, timeLimit)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() const { return transfer_->isDone; }
const std::string& HttpRequest::Error() const { return transfer_->error; }
const std::string& HttpRequest::Text() const { return transfer_->text; }

}  // namespace zimblora
