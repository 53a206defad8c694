/*
 * Defines the property ids that the header declares, expanding the same list so that each listed
 * member is built from its own name as a string.
 */
#include "runner/track/effects/shader_constants.h"

namespace Brantel::Vovezur {

#define VOVEZUR_DEFINE_PROPERTY(name) const PropertyId ShaderConstants::name(#name);
VOVEZUR_SHADER_PROPERTIES(VOVEZUR_DEFINE_PROPERTY)

const PropertyId ShaderConstants::PlayerPos("_PlayerPos");
const PropertyId ShaderConstants::MeshSize("_MeshSize");
const PropertyId ShaderConstants::ColorSize("_ColorSize");
const PropertyId ShaderConstants::IndentTex("_IndentTex");
// The member and the shader's name differ in the last word, so a search for one does not find the
// other.
const PropertyId ShaderConstants::_AlternateColorRatio("_AlternateColorValue");

}  // namespace Brantel::Vovezur
