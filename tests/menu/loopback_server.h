#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zimblora {

// Gives every request the same raw reply, and keeps the connection open until the client closes it.
class LoopbackServer {
public:
    // Carries one connection, for a server that does not speak plain HTTP.
    using Conversation = std::function<void(int client)>;

    explicit LoopbackServer(std::string reply, Conversation converse = {})
        : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener_, 4);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this, reply = std::move(reply), converse] {
            for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client))
                converse ? converse(client) : Serve(client, reply);
        });
    }
    ~LoopbackServer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    // The first lines of the requests whose clients have hung up.
    std::vector<std::string> Finished() {
        const std::lock_guard lock(mutex_);
        return finished_;
    }

    std::string url;

private:
    void Serve(int client, const std::string& reply) {
        std::string request;
        for (char byte; recv(client, &byte, 1, 0) > 0;) {
            request += byte;
            if (request.ends_with("\r\n\r\n")) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        const std::lock_guard lock(mutex_);
        finished_.push_back(request.substr(0, request.find('\r')));
    }

    int listener_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> finished_;
};

}  // namespace zimblora
