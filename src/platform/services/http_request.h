#pragma once

#include <chrono>
#include <string>

namespace zimblora {

// One HTTP GET. It makes progress only while it is polled, never waits, and is abandoned when destroyed.
class HttpRequest {
public:
    static constexpr std::size_t kLargestReply = 8 << 20;  // bytes

    explicit HttpRequest(const std::string& url,
                         std::chrono::milliseconds timeLimit = std::chrono::seconds(20));
    HttpRequest(const HttpRequest&) = delete;
    ~HttpRequest();

    // True once the request has ended, well or badly.
    bool Poll();
    // Empty when all went well.
    const std::string& Error() const { return error_; }
    const std::string& Text() const { return text_; }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request);
    void Finish(const std::string& error);

    void* transfer_;  // libcurl's handles
    void* poller_;
    bool isDone_ = false;
    std::string error_;
    std::string text_;
};

}  // namespace zimblora
