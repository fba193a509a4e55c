#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine_module.hpp"

namespace zr {

class Sprite;

// Which pictures loading reaches: a scene's own sprites and those of every template and
// asset it refers to, directly or through others (enemy drops, effects, weapons,
// animation clips). Templates and assets are loaded once a run, so each remembers what
// it reached and a later scene that refers to it again gets those pictures too. The
// renderer asks for a scene's set to rasterise them before its first frame.
class ResourceUse : public EngineModule {
 public:
  static ResourceUse& Get();

  // From the loaders: a sprite asked for, a template or asset asked for (loaded now or
  // before), and the bracket around the loading of one template or asset.
  void NoteSprite(const Sprite* sprite);
  void NoteResource(const std::string& key);
  void BeginResource(const std::string& key);
  void EndResource(const std::string& key);

  // From a scene's build to its first frame: every sprite reached, each once. A new
  // begin starts the set afresh; an end without a begin answers nothing. SceneSprites
  // answers the same so far and keeps the scene open.
  void BeginScene();
  std::vector<const Sprite*> SceneSprites() const;
  std::vector<const Sprite*> EndScene();

 private:
  struct Reach {
    std::set<const Sprite*> sprites;
    std::set<std::string> resources;
  };
  Reach* Open();

  std::vector<Reach> m_open;
  std::vector<std::string> m_open_keys;
  std::optional<Reach> m_scene;
  std::map<std::string, Reach> m_reached;
};

}  // namespace zr
