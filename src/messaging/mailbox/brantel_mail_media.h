/*
 * Holds a mail's media as plain data; an absent `Size` is written as null, unlike one of 0 by 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Mailbox {

struct BrantelMailMediaSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

struct BrantelMailMedia {
    std::string Type;
    std::string URL;
    std::optional<BrantelMailMediaSize> Size;
};

}  // namespace Brantel::Mailbox
