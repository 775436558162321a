/*
 * Registers "Levels/Building", whose builder adds a ThemeBuilding component to the object and
 * hands it the picture, the name label and the lock cover that it works on.
 */
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "scenes/levels/level_parts.h"
#include "scenes/levels/levels_pages.h"
#include "screens/levels/level_select_page.h"

namespace potluck::scenes {
namespace {

constexpr float kBuildingWidth = 620;
constexpr float kPictureHeight = 240;

// A restaurant front with its name on a ribbon, shaded while its first menu is locked.
void BuildBuilding(Object& root) {
  const Node page = Node(root).Inset(0);
  auto& building = page.Add<ThemeBuilding>();
  page.OnClick(building, &ThemeBuilding::OnLockedClick);
  Node front = page.Child("Front").Size(kBuildingWidth, kPictureHeight + 110).CenterAt(kCenter);
  // The picture takes the top 240 of the front's 350, and the ribbon the other 110. Its offset of
  // 8 lifts the ribbon a little over the picture's lower edge.
  building.buildingImage = front.Picture("Picture").Height(kPictureHeight).At(kTop);
  Node ribbon = kit::Ribbon(front, "Name", "", kit::Gold).Size(kBuildingWidth - 60, 110).At(kBottom, {0, 8});
  building.themeName = kit::LabelOf(ribbon);

  // Added after the picture and the ribbon, so that the shade covers both. It starts hidden.
  Node locked = front.Child("Locked").Hidden();
  locked.Box("Shade", kit::kShade, 48).Inset({0, 0, 0, 0});
  Node lock = kit::Icon(locked, "Lock", "lock", 150).CenterAt(kCenter, {0, 40});
  kit::Bob(lock, 8);
  building.locked = locked;
}

}  // namespace

void DefineLevelTemplates() { DefineTemplate("Levels/Building", BuildBuilding); }

}  // namespace potluck::scenes
