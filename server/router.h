#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "platform/device/http_message.h"
#include "server/database.h"
#include "server/sign_in_provider.h"

namespace Brantel::Server {

/// Owns the backend's state and hands each request to the service that answers it. Any thread.
class Router {
public:
    Router(const std::filesystem::path& databaseFile, std::filesystem::path contentFolder);

    /// The request's `url` is its path and query. Every failure becomes a reply.
    HttpResponse Handle(const HttpRequest& request);
    /// Runs `work` between requests, in a transaction.
    void WithDatabase(const std::function<void(Database&)>& work);

private:
    HttpResponse Dispatch(const HttpRequest& request);

    std::mutex _mutex;
    Database _database;
    std::filesystem::path _contentFolder;
    SignInProvider _signIn;
};

}  // namespace Brantel::Server
