/*
 * Reports by name the chunk that the main character is in, for labels and other listeners. The
 * first listener makes an object that outlives scene changes, and its behaviour searches when
 * created and then each time its timer runs out. A search asks the route's chunk builder for the
 * chunk at the character's body centre and raises the event with the instance's name and its
 * template's.
 */
#include "tools/authoring/current_chunk_finder.h"

#include "app/screens/native_loading_screen.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/chunks/chunk_builder.h"
#include "runner/track/route/route_generation_system.h"

namespace Brantel::Vovezur {

DESCRIBE(CurrentChunkFinderBehaviour) {}

DESCRIBE(CurrentChunkLabel) {
    FIELD(_chunkText);
    FIELD(_textFormat);
}

std::string CurrentChunkFinderBehaviour::TemplateName(std::string_view instanceName) {
    const std::string lowered = Strings::ToLower(instanceName);
    // The lowered copy serves only to find the marker in any case; the result keeps its capitals,
    // so "Wagon(Clone)" gives "Wagon". Without a marker the whole name is returned.
    const std::size_t clone = lowered.find("(clone)");
    return std::string(instanceName.substr(0, clone));
}

void CurrentChunkFinderBehaviour::OnCreated() {
    _timer = RefreshRate;
    Search();
}

void CurrentChunkFinderBehaviour::OnUpdate() {
    // Unscaled, so that a paused run is still followed.
    _timer -= VovezurTime::unscaledDeltaTime;
    if (_timer > 0) return;
    // Starts again from the full rate instead of making up for lost time, so a long frame causes
    // one search, not several.
    _timer = RefreshRate;
    Search();
}

void CurrentChunkFinderBehaviour::Search() {
    // Nothing is reported while the loading screen shows, so listeners keep the last name they
    // were given.
    if (const Ref<NativeLoadingScreen> loading = NativeLoadingScreen::Instance(); loading && loading->IsShowing())
        return;
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<RouteGenerationSystem> route = GetSystem<RouteGenerationSystem>();
    // The systems can be registered before the courier and the route's builder are made, and a search would follow
    // a null then.
    if (!characters || !route || !characters->MainCharacter() || !route->Context().ChunkBuilder) return;
    const Ref<CharacterMotor> motor = characters->MainCharacter()->Motor();
    if (!motor) return;
    const Ref<Chunk> chunk = route->Context().ChunkBuilder->FindCurrentChunk(motor->WorldBodyCenterPosition());
    if (!chunk) return;
    const std::string name = chunk->GetObject().Name();
    // Raised by each search that finds a chunk, even the same one as before, so listeners must
    // accept repeats.
    OnCurrentChunkChanged(name, TemplateName(name));
}

CurrentChunkFinder& CurrentChunkFinder::Instance() {
    static CurrentChunkFinder instance;
    return instance;
}

void CurrentChunkFinder::AddListener(CurrentChunkChanged listener) {
    // Made on demand, so that no search runs until somebody listens.
    if (!_created) {
        _created = true;
        const Ref<SceneObject> object = SceneObject::Create("CurrentChunkFinder");
        object->KeepAcrossScenes();
        _behaviour = object->AddComponent<CurrentChunkFinderBehaviour>();
    }
    if (_behaviour) _behaviour->OnCurrentChunkChanged.Add(std::move(listener));
}

void CurrentChunkFinder::RemoveListener(const CurrentChunkChanged& listener) {
    if (_behaviour) _behaviour->OnCurrentChunkChanged.Remove(listener);
}

void CurrentChunkLabel::OnStart() {
    CurrentChunkFinder::Instance().AddListener(
        CurrentChunkFinder::CurrentChunkChanged(this, &CurrentChunkLabel::OnChunkChanged));
}

void CurrentChunkLabel::OnDestroyed() {
    // No handle is kept from `OnStart`: the listener is built again from the same object and
    // method, and these must stay the same in both places for the removal to match.
    CurrentChunkFinder::Instance().RemoveListener(
        CurrentChunkFinder::CurrentChunkChanged(this, &CurrentChunkLabel::OnChunkChanged));
}

void CurrentChunkLabel::OnChunkChanged(std::string instanceName, std::string /*templateName*/) {
    // The format is given the instance name alone.
    if (_chunkText) _chunkText->SetText(Format(_textFormat, instanceName));
}

}  // namespace Brantel::Vovezur
