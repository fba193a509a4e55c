/*
 * Inspects a loaded level for places a player cannot reach, enter or leave, and for missing texts,
 * and returns the findings as lines of text. Run first gathers the player starts, the player's
 * feet radius and the static wall polygons, because the later checks measure against them. It then
 * walks the scene's objects, the goal, the triggers, the solids and the text keys, each check
 * adding to m_findings. Points are tested in two stages: whether they snap to the navigation mesh,
 * and whether a walk from the first start gets there.
 */
#include "level/check/level_checker.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "enemies/create_zombies_immediately.hpp"
#include "enemies/enemy_creator.hpp"
#include "enemies/npc/nps_stats.hpp"
#include "enemies/npc/special_nps_position.hpp"
#include "enemies/trap_horde_zombies.hpp"
#include "level/chests_weapon.hpp"
#include "level/money_bonus.hpp"
#include "shared/loot/money_throw.hpp"
#include "level/safe_with_money.hpp"
#include "shared/progress/target_level.hpp"
#include "localisation/language_game.hpp"
#include "localisation/language_json.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/services/system_language.hpp"
#include "player/buff_effect.hpp"
#include "player/player_creators.hpp"

namespace zr {
namespace {

// Initialised for its side effect: the call hands Check to Application during static
// initialisation, and the value itself is not read.
[[maybe_unused]] const bool kLevelCheckRegistered = Application::SetLevelCheck(&LevelChecker::Check);

// One decimal place means that points of one object which differ by less may give identical lines,
// which Run later folds into one.
std::string Format(Vector2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

std::string Units(float value) {
  char text[24];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// Distance from `p` to a convex polygon (0 inside it).
float DistanceToConvex(Vector2 p, const std::vector<Vector2>& polygon) {
  // The largest float loses every std::min, so an empty piece does not affect the nearest
  // distance.
  if (polygon.empty()) return std::numeric_limits<float>::max();
  if (polygon.size() == 1) return Vector2::Distance(p, polygon[0]);
  // A single point or a segment has no interior, so with fewer than three corners just the edge
  // distance counts.
  bool inside = polygon.size() >= 3;
  float sign = 0.0f;
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % polygon.size()];
    const Vector2 ab = b - a;
    // The sign tells on which side of the edge p lies. Inside, all signs agree, whichever way the
    // corners wind; zero means p is on the edge's line and decides nothing. For the square (0,0),
    // (2,0), (2,2), (0,2), the point (1,1) gets 2 at each edge, while (3,1) gets 2 and then -2 and
    // is outside.
    const float cross = ab.x * (p.y - a.y) - ab.y * (p.x - a.x);
    if (cross != 0.0f) {
      if (sign == 0.0f) sign = cross;
      if ((cross > 0.0f) != (sign > 0.0f)) inside = false;
    }
    const float length = Vector2::Dot(ab, ab);
    // Projects p onto the edge and holds the result between its ends; for (3,1) and the edge
    // (2,0)-(2,2), t is 0.5 and the distance 1. An edge of zero length uses its first corner,
    // avoiding a division by zero.
    const float t = length > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    nearest = std::min(nearest, Vector2::Distance(p, a + ab * t));
  }
  return inside ? 0.0f : nearest;
}

float DistanceToPieces(Vector2 p, const std::vector<std::vector<Vector2>>& pieces) {
  float nearest = std::numeric_limits<float>::max();
  for (const auto& piece : pieces) nearest = std::min(nearest, DistanceToConvex(p, piece));
  return nearest;
}

// Every object of the open scene, the inactive ones too, depth first.
void ForEachObject(Object& object, const std::function<void(Object&)>& fn) {
  fn(object);
  for (Object* child : object.Children()) ForEachObject(*child, fn);
}
void ForEachSceneObject(const std::function<void(Object&)>& fn) {
  for (Object* root : Engine::Current().ActiveScene().Roots()) ForEachObject(*root, fn);
}

Vector2 Flat(const Object& object) { return object.GetTransform().Position().XY(); }

// True along one line of parents and children, so an object is not reported for standing in its
// own collider or that of its parent. Siblings do not count as related.
bool Related(const Object& a, const Object& b) { return &a == &b || a.IsDescendantOf(&b) || b.IsDescendantOf(&a); }

}  // namespace

std::vector<std::string> LevelChecker::Check(const std::string& scene) {
  LevelChecker checker(scene);
  checker.Run();
  return std::move(checker.m_findings);
}

void LevelChecker::Report(const Object& object, const std::string& text) {
  m_findings.push_back(object.Path() + ": " + text);
}

// Writes the mesh point to `snapped` for the reachability test that follows. The distance is
// measured again after Snap, with a small slack for rounding.
bool LevelChecker::OnMesh(Vector2 point, float tolerance, Vector2& snapped) const {
  dtPolyRef ref = 0;
  return Navigation::Current().Snap(point, tolerance, snapped, ref) &&
         Vector2::Distance(point, snapped) <= tolerance + 1e-3f;
}

// Without a start the answer is false, so callers test m_starts.empty() first; otherwise each
// point would be reported as unreachable.
bool LevelChecker::ReachableFromStart(Vector2 point) const {
  return !m_starts.empty() && Navigation::Current().Reachable(m_starts.front(), point);
}

void LevelChecker::CollectStarts() {
  ForEachSceneObject([&](Object& o) {
    if (!o.GetComponent<PlayerCreators>()) return;
    // Later reachability tests walk from the first start found, so that is the path the messages
    // name.
    if (m_starts.empty()) m_start_path = o.Path();
    m_starts.push_back(Flat(o));
  });
  if (m_starts.empty()) m_findings.push_back(m_scene + ": the level has no player start");
  // The feet of the player the level made, when it made one.
  for (Object* player : Engine::Current().FindAllWithTag("Player")) {
    const Object* feet = player->Find("Feet");
    const auto* circle = feet ? feet->GetComponent<CircleCollider2D>() : nullptr;
    if (circle) {
      // The first player with a feet circle decides; with none, m_player_feet keeps its initial
      // value.
      m_player_feet = circle->Radius();
      break;
    }
  }
}

void LevelChecker::CollectSolids() {
  const int walls = ProjectSettings::NameToLayer("Default");
  // Brings the colliders up to date with their objects' transforms before world polygons are read
  // from them.
  PhysicsWorld::Current().SyncTransforms();
  for (Collider2D* c : PhysicsWorld::Current().Colliders()) {
    if (c->IsTrigger() || !c->IsInPlay() || c->GetObject()->Layer() != walls) continue;
    const Rigidbody2D* body = c->AttachedRigidbody();
    // A body that can move is no fixed obstacle. A collider without any body counts as static and
    // is kept.
    if (body && body->Type() != Rigidbody2D::BodyType::Static) continue;
    m_solids.push_back({c->GetObject(), c->WorldPolygons()});
  }
}

void LevelChecker::CheckPoint(const Object& object, const std::string& what, Vector2 point, float tolerance) {
  Vector2 snapped;
  if (!OnMesh(point, tolerance, snapped)) {
    Report(object, what + " at " + Format(point) + " is off the navigation mesh (no walkable ground within " +
                       Units(tolerance) + " units)");
    // A point off the mesh gets this one finding; the walk is not tested, as there is no snapped
    // point to walk to.
    return;
  }
  if (!m_starts.empty() && !ReachableFromStart(snapped)) {
    Report(object, what + " at " + Format(point) + " cannot be reached from the player start " + m_start_path);
  }
}

void LevelChecker::CheckTrigger(const Collider2D& trigger, const std::string& what) {
  const auto pieces = trigger.WorldPolygons();
  // The box starts inside out, so the first corner sets all four sides.
  float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
  for (const auto& piece : pieces) {
    for (const Vector2& p : piece) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
  }
  if (pieces.empty()) {
    Report(*trigger.GetObject(), what + " has an empty trigger: a player cannot enter it");
    return;
  }
  // A player's feet standing on walkable ground that touch the zone.
  const float reach = m_player_feet;
  const float width = right - left + 2 * reach, height = top - bottom + 2 * reach;
  // Spreads about 4000 samples over the box, but no finer than 0.2: a box of 40 by 40 gives a step
  // of 0.63, one of 10 by 10 would give 0.16 and uses 0.2.
  const float step = std::max(0.2f, std::sqrt(width * height / 4000.0f));
  bool walkable = false;
  int tried = 0;
  for (float x = left - reach; x <= right + reach && tried < 8; x += step) {
    for (float y = bottom - reach; y <= top + reach && tried < 8; y += step) {
      const Vector2 p{x, y};
      Vector2 snapped;
      // The polygon test goes first, so the mesh is asked just about points where the feet touch
      // the zone. OnMesh must succeed before `snapped` is used below.
      if (DistanceToPieces(p, pieces) > reach || !OnMesh(p, 0.05f, snapped)) continue;
      walkable = true;
      // Counts points with ground under them. One reachable point clears the trigger; after eight
      // failures the search gives up, which limits the number of path queries.
      ++tried;
      if (m_starts.empty() || ReachableFromStart(snapped)) return;
    }
  }
  Report(*trigger.GetObject(), what + (walkable ? " lies only on ground no walk from the player start reaches"
                                                : " has no walkable ground inside it: a player cannot enter it"));
}

void LevelChecker::CheckCreatorReach(const Collider2D& trigger) {
  const Object& creator = *trigger.GetObject();
  const Vector2 centre = Flat(creator);
  const auto pieces = trigger.WorldPolygons();
  constexpr int kDirections = 16;
  for (const float radius : {kArrowArrival * 0.5f, kArrowArrival}) {
    for (int i = 0; i < kDirections; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / kDirections;
      const Vector2 p = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
      Vector2 snapped;
      // No ground here means no player can stop here, so the direction is skipped.
      if (!OnMesh(p, 0.05f, snapped)) continue;
      if (DistanceToPieces(p, pieces) <= m_player_feet) continue;
      Report(creator, "a player who stops " + Units(radius) + " units from where the goal's arrow points, at " +
                          Format(p) + ", is outside this creator's trigger, so its enemy never wakes");
      return;
    }
  }
}

void LevelChecker::CheckNotInWall(const Object& object, const std::string& what, Vector2 point) {
  for (const Solid& solid : m_solids) {
    if (Related(object, *solid.object)) continue;
    // DistanceToPieces gives 0 inside a piece and on its edge, so a point exactly on a wall's
    // border is reported too.
    if (DistanceToPieces(point, solid.pieces) > 0.0f) continue;
    Report(object, what + " at " + Format(point) + " is inside " + solid.object->Path());
    return;
  }
}

void LevelChecker::CheckFriendlyFeet(const Object& friendly) {
  const Object* feet = friendly.Find("Feet");
  const auto* circle = feet ? feet->GetComponent<CircleCollider2D>() : nullptr;
  if (!circle || !circle->IsInPlay()) return;
  const int feet_layer = ProjectSettings::NameToLayer("Feet");
  // When the two feet layers do not collide, a player walks through the character and cannot be
  // pinned.
  if (!PhysicsWorld::Current().Matrix().Collides(feet->Layer(), feet_layer)) return;
  const Vector2 centre = Flat(*feet) + circle->Offset();
  const float radius = circle->Radius();
  const float player = 2.0f * m_player_feet;
  for (const Solid& solid : m_solids) {
    if (Related(friendly, *solid.object)) continue;
    // Free space between the rim of the feet and the solid. With a feet radius of 0.4 on both
    // sides and a wall 1.0 from the centre, the gap is 0.6 and the player needs 0.8, so it is
    // reported.
    const float gap = DistanceToPieces(centre, solid.pieces) - radius;
    // At zero or less nothing fits between the two, so nobody can get caught there; at a full
    // player width there is room to pass.
    if (gap <= 0.0f || gap >= player) continue;
    // Only where walks lead: walkable ground between the feet and the obstacle.
    Vector2 snapped;
    if (!OnMesh(centre, radius + gap + 0.1f, snapped)) continue;
    Report(friendly, "a player can be pinned between this friendly character and " + solid.object->Path() +
                         ": a gap of " + Units(gap) + " units, where a player needs " + Units(player));
    return;
  }
}

void LevelChecker::CheckTextKeys() {
  // Every text key an object of the level names, with the first object naming it.
  std::map<std::string, const Object*> keys;
  ForEachSceneObject([&](Object& o) {
    for (const auto& component : o.Components()) {
      const ClassInfo& info = component->Class();
      // Without this conversion there is no data pointer to give to the fields' write functions,
      // so the component is skipped.
      if (!info.from_component) continue;
      const void* data = info.from_component(component.get());
      for (const FieldInfo& field : info.fields) {
        // rfind with position 0 matches at the start of the name alone, so any field whose name
        // begins this way is included.
        if (field.name.rfind("m_key_language", 0) != 0 || !field.write) continue;
        const nlohmann::json value = field.write(data);
        // emplace leaves an existing entry alone, which keeps the first object that names the key.
        if (value.is_string() && !value.get<std::string>().empty()) keys.emplace(value.get<std::string>(), &o);
      }
    }
  });
  if (keys.empty()) return;
  std::vector<std::pair<std::string, LanguageJson>> tables;
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    // A language that Supported maps to another one has no table of its own to check.
    if (LanguageGame::Supported(language) != language) continue;
    const std::string name(SystemLanguageName(language));
    LanguageJson table;
    table.Load(std::string(LanguageManager::kRoot) + m_scene + "/" + name);
    tables.emplace_back(name, std::move(table));
  }
  for (const auto& [key, object] : keys) {
    std::string missing;
    for (const auto& [language, table] : tables) {
      // An empty text counts as missing, whether the key is absent or its entry is blank.
      if (!table.Get(key).empty()) continue;
      missing += (missing.empty() ? "" : ", ") + language;
    }
    if (!missing.empty()) {
      Report(*object, "text key \"" + key + "\" is missing from the " + m_scene + " table in " + missing);
    }
  }
}

void LevelChecker::Run() {
  // Without a mesh every point would fail, so this single finding replaces them all.
  if (!Navigation::Current().HasMesh()) {
    m_findings.push_back(m_scene + ": the level has no navigation mesh");
    return;
  }
  CollectStarts();
  CollectSolids();
  for (std::size_t i = 0; i < m_starts.size(); ++i) {
    Vector2 snapped;
    if (!OnMesh(m_starts[i], kStandTolerance, snapped)) {
      // The first start is the reference for reachability, so it is not tested against itself.
      m_findings.push_back(m_start_path + ": a player start at " + Format(m_starts[i]) + " is off the navigation mesh");
    } else if (i > 0 && !ReachableFromStart(snapped)) {
      m_findings.push_back(m_scene + ": the player start at " + Format(m_starts[i]) +
                           " cannot be reached from the first one");
    }
  }

  ForEachSceneObject([&](Object& o) {
    if (o.IsDestroyed()) return;
    const bool live = o.ActiveInHierarchy();
    if (live && o.GetComponent<EnemyCreator>()) {
      // A creator may lie as far from walkable ground as the arrow's arrival distance, since a
      // player need not stand on its centre.
      CheckPoint(o, "a creator", Flat(o), kArrowArrival);
      if (const auto* trigger = o.GetComponent<Collider2D>(); trigger && trigger->IsTrigger()) {
        CheckCreatorReach(*trigger);
      }
    }
    const bool horde = o.GetComponent<TrapHordeZombies>() || o.GetComponent<CreateZombiesImmediately>();
    if (live && horde) {
      // The children of a horde object are its spawn points, and each is checked whether active or
      // not.
      for (const Object* point : o.Children())
        CheckPoint(*point, "a horde's spawn point", Flat(*point), kStandTolerance);
    }
    // Safes and chests get half a unit more than the standing tolerance, so the centre may be off
    // the mesh if ground is close by.
    if (live && o.GetComponent<SafeWithMoney>()) CheckPoint(o, "a safe", Flat(o), kStandTolerance + 0.5f);
    if (live && o.GetComponent<ChestsWeapon>()) CheckPoint(o, "a chest", Flat(o), kStandTolerance + 0.5f);
    const bool pickup = o.GetComponent<BuffEffect>() || (o.GetComponent<MoneyBonus>() && !o.PoolTemplate());
    if (live && pickup) {
      CheckPoint(o, "a pickup", Flat(o), kStandTolerance);
      CheckNotInWall(o, "a pickup", Flat(o));
    }
    // Enemies (waiting ones too) throw their coins where they fall.
    if (o.GetComponent<MoneyThrow>() && !o.PoolTemplate() && o.Parent()) {
      CheckNotInWall(o, "a coin thrower", Flat(o));
    }
    if (live && o.GetComponent<NPS_Stats>()) {
      CheckPoint(o, "a friendly character", Flat(o), kStandTolerance);
      CheckFriendlyFeet(o);
    }
    if (const auto* posts = o.GetComponent<SpecialNPSPosition>(); live && posts) {
      for (const Ref<Object>& post : posts->Posts()) {
        if (const Object* p = post.Get()) CheckPoint(*p, "an ally post", Flat(*p), kStandTolerance);
      }
    }
  });

  // The goal itself, when it is one object (a boss) rather than a group.
  if (const TargetLevel* target = TargetLevel::GetTargetLevel()) {
    // A goal with children is a group, whose own position need not be a place anyone walks to.
    if (const Object* goal = target->GetEnemyTransform(); goal && goal->ChildCount() == 0) {
      CheckPoint(*goal, "the goal", Flat(*goal), Navigation::kSnapTolerance);
    }
  }

  // Every trigger a player's body touches must have walkable ground a start reaches.
  const int player_layer = ProjectSettings::NameToLayer("Player");
  for (Collider2D* c : PhysicsWorld::Current().Colliders()) {
    Object* o = c->GetObject();
    // The physics world's list is not limited to this scene, so colliders of other scenes and pool
    // templates are dropped here.
    if (!c->IsTrigger() || !c->IsInPlay() || o->PoolTemplate() || o->GetScene() != &Engine::Current().ActiveScene()) {
      continue;
    }
    if (!PhysicsWorld::Current().Matrix().Collides(o->Layer(), player_layer)) continue;
    if (o->GetComponent<BuffEffect>() || o->GetComponent<MoneyBonus>()) continue;  // pickups: checked above
    CheckTrigger(*c, "a trigger");
  }

  // Props: a solid standing with its middle inside another.
  for (const Solid& solid : m_solids) {
    // The mean of all corners of all pieces: (0,0), (2,0), (2,2), (0,2) sum to (4,4) and give
    // (1,1). A corner shared by two pieces counts twice and pulls the middle towards it.
    Vector2 middle{0, 0};
    int count = 0;
    for (const auto& piece : solid.pieces) {
      for (const Vector2& p : piece) {
        middle = middle + p;
        ++count;
      }
    }
    if (count == 0) continue;
    middle = middle * (1.0f / static_cast<float>(count));
    for (const Solid& other : m_solids) {
      if (Related(*solid.object, *other.object) || DistanceToPieces(middle, other.pieces) > 0.0f) continue;
      Report(*solid.object, "a prop at " + Format(middle) + " is inside " + other.object->Path());
      // One containing solid is enough. If two props hold each other's middle, the outer loop
      // reports both, one line for each.
      break;
    }
  }
  CheckTextKeys();
  // std::unique removes just neighbouring duplicates, so the sort must come first. It also groups
  // the lines by object path.
  std::sort(m_findings.begin(), m_findings.end());
  m_findings.erase(std::unique(m_findings.begin(), m_findings.end()), m_findings.end());
}

}  // namespace zr
