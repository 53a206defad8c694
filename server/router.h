#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/http_message.h"
#include "server/database.h"
#include "server/sign_in_provider.h"

namespace Brantel::Server {

class Service;

/// Where the simulated sign-in services' own side runs, for a backend.
enum class SignInRole {
    /// In this backend, on the host "signin", with its key in the backend's data folder.
    Hosted,
    /// Elsewhere: the backend answers nothing on the host "signin", and checks tickets with the key that the address
    /// `BackendOptions::signInKeyUrl` publishes.
    Elsewhere,
    /// This backend is that side alone, with its key and a database of the accounts' secrets in its data folder.
    Only,
};

/// Owns the backend's state and hands each request to the service that answers it. Any thread.
class Router {
public:
    /// `signInKeyUrl` counts only for `SignInRole::Elsewhere`.
    /// `clockShift` moves the backend's time away from the machine's, by a span that stays the same.
    Router(const std::filesystem::path& databaseFile, std::filesystem::path contentFolder,
           SignInRole signIn = SignInRole::Hosted, std::string signInKeyUrl = {}, TimeSpan clockShift = {});

    /// The request's `url` is its path and query; `peer` is the address that sent it. Every failure becomes a reply.
    HttpResponse Handle(const HttpRequest& request, std::string_view peer = {});
    /// Runs `work` between requests, in a transaction.
    void WithDatabase(const std::function<void(Database&)>& work);
    /// Finishes what its services find due now; every request does the same first.
    void Sweep();
    /// The backend's time, by which it dates and judges everything.
    DateTime Now() const;

private:
    HttpResponse Dispatch(const HttpRequest& request, std::string_view peer);
    void SweepAt(Database& database, DateTime now) const;

    std::mutex _mutex;
    TimeSpan _clockShift;
    SignInRole _role;
    Database _database;
    std::filesystem::path _contentFolder;
    /// Null unless this backend hosts the sign-in side.
    std::unique_ptr<SignInProvider> _signIn;
    std::unique_ptr<SignInKey> _signInKey;
    /// Those of the services whose tables this backend keeps that have something to sweep.
    std::vector<const Service*> _sweeping;
};

}  // namespace Brantel::Server
