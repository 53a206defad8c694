#include "profile/storage/profile_folder.h"

#include <fmt/core.h>

namespace Brantel::Vovezur {

FileStorage& ProfileFolder::Blocking() {
    _lane.Flush();
    return _storage;
}

void ProfileFolder::SetAside(FileStorage& storage, std::string_view key) {
    for (int number = 1; storage.Exists(key); ++number) {
        const std::string newKey = fmt::format("{}.unread-{}", key, number);
        if (!storage.Exists(newKey)) storage.Move(key, newKey);
    }
}

}  // namespace Brantel::Vovezur
