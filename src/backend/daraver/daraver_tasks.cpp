#include "backend/daraver/daraver_tasks.h"

#include "backend/daraver/daraver_exceptions.h"

namespace Brantel::Daraver::Tasks {

Task<Task<>> WhenAnyFault(std::vector<Task<>> tasks) {
    while (!tasks.empty()) {
        const size_t finished = co_await WhenAny(tasks);
        if (tasks[finished].IsFaulted()) co_return tasks[finished];
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(finished));
    }
    co_return CompletedTask();
}

Task<std::string> FirstAvailable(size_t readerCount, std::function<Task<std::string>(size_t)> read, std::string what) {
    if (readerCount == 0) throw UnavailableException("No readers available for " + what);
    for (size_t i = 0; i + 1 < readerCount; ++i) {
        try {
            co_return co_await read(i);
        } catch (const std::exception&) {
            continue;
        }
    }
    co_return co_await read(readerCount - 1);
}

Task<std::string> OrNotFound(Task<std::string> read, std::string message) {
    try {
        co_return co_await read;
    } catch (const FileNotFoundException&) {
        throw NotfoundException(message, std::current_exception());
    }
}

}  // namespace Brantel::Daraver::Tasks
