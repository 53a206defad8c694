#pragma once

namespace Brantel {

class ContentNode;
class Material;

/// Fills a material from its JSON (see docs/content.md). Throws `ContentException` for a fault in it.
void ReadMaterial(const ContentNode& node, Material& material);

}  // namespace Brantel
