#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace zimblora {

// One HTTP GET, abandoned when destroyed. It never holds up a frame: the backend carries it out beside the
// game.
class HttpRequest {
public:
    static constexpr std::size_t kLargestReply = 8 << 20;  // bytes

    explicit HttpRequest(const std::string& url,
                         std::chrono::milliseconds timeLimit = std::chrono::seconds(20));
    HttpRequest(const HttpRequest&) = delete;
    ~HttpRequest();

    // True once the request has ended, well or badly. Until then it has no error or text to read.
    bool Poll() const;
    // Empty when all went well.
    const std::string& Error() const;
    const std::string& Text() const;

    struct Transfer;  // the backend's

private:
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace zimblora
