/*
 * Records which sprites and resources each load asks for and joins these records into one sprite
 * set per scene. A note goes to the innermost resource being loaded, else to the open scene, else
 * nowhere. Resource records stay after the scene ends, so a later scene reaches their sprites
 * without loading them again.
 */
#include "platform/data/resource_use.hpp"

#include <deque>

#include "platform/core/engine.hpp"

namespace zr {

ResourceUse& ResourceUse::Get() { return Engine::Current().Module<ResourceUse>(); }

ResourceUse::Reach* ResourceUse::Open() {
  if (!m_open.empty()) return &m_open.back();
  return m_scene ? &*m_scene : nullptr;
}

void ResourceUse::NoteSprite(const Sprite* sprite) {
  if (Reach* r = Open(); r && sprite) r->sprites.insert(sprite);
}

void ResourceUse::NoteResource(const std::string& key) {
  if (Reach* r = Open()) r->resources.insert(key);
}

void ResourceUse::BeginResource(const std::string& key) {
  // Noted before the new record opens, so the key is credited to whatever refers to it and not to
  // itself.
  NoteResource(key);
  m_open.emplace_back();
  m_open_keys.push_back(key);
}

void ResourceUse::EndResource(const std::string& key) {
  if (m_open_keys.empty() || m_open_keys.back() != key) return;
  m_reached[key] = std::move(m_open.back());
  m_open.pop_back();
  m_open_keys.pop_back();
}

void ResourceUse::BeginScene() { m_scene.emplace(); }

std::vector<const Sprite*> ResourceUse::SceneSprites() const {
  if (!m_scene) return {};
  // The sprites of everything reachable from the scene, through the references each
  // resource made while it loaded (cycles included).
  std::set<const Sprite*> sprites = m_scene->sprites;
  std::set<std::string> visited;
  std::deque<std::string> queue(m_scene->resources.begin(), m_scene->resources.end());
  while (!queue.empty()) {
    const std::string key = std::move(queue.front());
    queue.pop_front();
    // Ends cycles: if A refers to B and B to A, the queue yields A, B, A and the second A is
    // skipped here.
    if (!visited.insert(key).second) continue;
    const auto it = m_reached.find(key);
    if (it == m_reached.end()) continue;
    sprites.insert(it->second.sprites.begin(), it->second.sprites.end());
    queue.insert(queue.end(), it->second.resources.begin(), it->second.resources.end());
  }
  return {sprites.begin(), sprites.end()};
}

std::vector<const Sprite*> ResourceUse::EndScene() {
  std::vector<const Sprite*> sprites = SceneSprites();
  m_scene.reset();
  return sprites;
}

}  // namespace zr
