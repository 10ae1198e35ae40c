#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace zimblora {

// One HTTP GET, abandoned when destroyed. It has a thread of its own: reading the system's certificates
// alone takes several frames.
class HttpRequest {
public:
    static constexpr std::size_t kLargestReply = 8 << 20;  // bytes

    explicit HttpRequest(const std::string& url,
                         std::chrono::milliseconds timeLimit = std::chrono::seconds(20));
    HttpRequest(const HttpRequest&) = delete;
    ~HttpRequest();

    // True once the request has ended, well or badly. Until then it has no error or text to read.
    bool Poll() const { return isDone_; }
    // Empty when all went well.
    const std::string& Error() const { return error_; }
    const std::string& Text() const { return text_; }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request);
    void Transfer();
    void Advance();
    void Finish(const std::string& error);

    void* transfer_;  // libcurl's handles
    void* poller_;
    std::atomic<bool> isDone_ = false;
    std::atomic<bool> isAbandoned_ = false;
    std::string error_;
    std::string text_;
    std::thread thread_;
};

}  // namespace zimblora
