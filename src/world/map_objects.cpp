/*
 * Turns the colours of a map picture into monsters and objects, and finds the image for a restored
 * unit. CreateMapObject compares a pixel with fixed colours and two tables, then hands it to
 * CreateMonster, CreateObject or CreateBlocks, which place the unit through Create. Objects and
 * blocks advance flow.unitIdSeq and block their tile; CreateMonster itself does neither. The same
 * tables answer the carrier and image lookups, so changing a row affects restored units too.
 */
#include "world/map_objects.h"

#include <optional>

#include "assets/asset_bank.h"
#include "items/item_ids.h"
#include "items/item_lookup.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/create_unit.h"
#include "world/map_rules.h"
#include "world/merchant_stock.h"
#include "world/quest_item.h"

namespace {
struct MonsterColour {
  int grey;
  ImageId image;
  bool numbered;  // takes the running object id (the risen dead, the skeletons)
  int speed, type, kind;
  std::optional<Carrier> carrier;
};

// Each grey level must appear once, since CreateMapObject creates a monster for every row that
// matches. Kinds must differ too, because RestoredUnitImage stops at the first row of a kind.
const MonsterColour monsters[] = {
    {87, imgBlobGreen, false, 1, 5, kindGreenBlob, std::nullopt},
    {117, imgGoblin, false, 1, 4, kindGoblin, std::nullopt},
    {118, imgGoblinArqueiro, false, 3, 5, kindGoblinArcher, std::nullopt},
    {119, imgGoblin2, false, 2, 4, kindGoblin2, Carrier::goblin2},
    {127, imgMonstroPantano, false, 1, 4, kindSwampMonster, std::nullopt},
    {128, imgMonstroPantano2, false, 1, 4, kindSwampMonster2, std::nullopt},
    {137, imgBeholder, false, 1, 5, kindBeholder, Carrier::beholder},
    {147, imgMumia, false, 1, 4, kindMummy, std::nullopt},
    {148, imgMumia2, false, 1, 4, kindMummy2, std::nullopt},
    {157, imgMorcego, false, 1, 4, kindBat, std::nullopt},
    {158, imgMorcego2, false, 1, 4, kindBat2, Carrier::bat2},
    {167, imgRato, false, 1, 4, kindRat, std::nullopt},
    {177, imgEsqueleto, true, 2, 4, kindSkeleton, std::nullopt},
    {178, imgEsqueletoArqueiro, true, 3, 5, kindSkeletonArcher, std::nullopt},
    {179, imgEsqueletoGuerreiro, false, 2, 4, kindSkeletonWarrior, Carrier::skeletonWarrior},
    {187, imgZumbi1, true, 1, 4, kindZombie, Carrier::zombie},
    {188, imgZumbi2, true, 1, 4, kindZombie2, std::nullopt},
    {197, imgOrc, false, 1, 4, kindOrc, std::nullopt},
    {198, imgOrc2, false, 1, 4, kindOrc2, Carrier::orc2},
    {207, imgBruxa, false, 1, 4, kindWitch, std::nullopt},
    {217, imgDemonio, false, 1, 5, kindDemon, std::nullopt},
    {218, imgDemonio2, false, 1, 5, kindDemon2, Carrier::demon2},
    {227, imgAranha, false, 1, 4, kindSpider, Carrier::spider},
    {237, imgCiclope, false, 1, 4, kindCyclops, Carrier::cyclops},
    {247, imgDarkKnight, false, 1, 4, kindDarkKnight, Carrier::darkKnight},
    {248, imgEscorpiao, false, 2, 4, kindScorpion, Carrier::scorpion},
    {249, imgElemental, false, 2, 4, kindElemental, std::nullopt},
};

// The unit's pixel centre on its tile.
std::shared_ptr<Tunit> Create(int objectId, int mode, ImageId id, int tileX, int tileY, int speed, int type,
                              int frame, int kind) {
  // The tile's corner plus half the image size puts the image's top left corner on the tile's
  // corner, so an image larger than a tile reaches out to the right and downwards. The image's
  // size is needed even though nothing is drawn yet.
  const Image* image = images[id];
  return CreateUnit(objectId, mode, image, tileX * tileSize + ImageWidth(image) / 2,
                    tileY * tileSize + ImageHeight(image) / 2, speed, type, frame, kind);
}

void CreateMonster(const MonsterColour& m, int tileX, int tileY) {
  int speed = m.speed;
  if (m.kind == kindSkeletonWarrior && SkeletonWarriorsWalkSlowly(flow.currentMap)) speed = 1;
  if (m.kind == kindWitch && WitchWaitsHere(flow.currentMap)) speed = 0;
  // A numbered monster takes the running id without advancing it, so it shares the number of the
  // object created last: after an object with id 2, a skeleton gets 2 as well. The others get 0.
  auto unit = Create(m.numbered ? flow.unitIdSeq : 0, 3, m.image, tileX, tileY, speed, m.type, 0, m.kind);
  if (m.kind == kindSkeletonWarrior && SkeletonWarriorsCarryWrath(flow.currentMap))
    unit->carriedItem = ItemById(wrathElixirId);
  if (m.carrier) OfferQuestItem(*unit, *m.carrier);
}

// Containers, furniture, portals and blocks: numbered, still, blocking.
struct ObjectColour {
  int green;
  ImageId image;
  int type;
  std::optional<Carrier> carrier;
};

// The two portal rows differ only in their green value, which makes InitialFrame start the first
// at frame 0 and the second at frame 5.
const ObjectColour objects[] = {
    {0, imgVaso1, unitVase, std::nullopt},         {10, imgBau, unitChest, Carrier::chest},
    {20, imgCaixao, unitCoffin, Carrier::coffin},    {30, imgCaixao, unitStoneCoffin, std::nullopt},
    {40, imgBarril, unitBarrel, std::nullopt},       {50, imgCaixa, unitCrate, Carrier::box},
    {60, imgDispositivo, unitLever, std::nullopt},  {70, imgDispositivo, unitLeverRed, std::nullopt},
    {80, imgLapides1, unitTombstones, Carrier::tombstones}, {90, imgLapides2, unitGraves, std::nullopt},
    {100, imgPoco, unitWell, std::nullopt},        {110, imgFeno, unitHay, std::nullopt},
    {120, imgBaldes, unitBuckets, Carrier::buckets},  {130, imgPrateleiras, unitShelves, Carrier::shelves},
    {140, imgArmas, unitWeaponRack, std::nullopt},       {150, imgPortal, unitPortal, std::nullopt},
    {160, imgPortal, unitPortal, std::nullopt},
};

bool OnMaps(std::initializer_list<int> maps) {
  for (int map : maps)
    if (map == flow.currentMap) return true;
  return false;
}

// The first frame of an object: its state when the room is found.
int InitialFrame(int green) {
  const int map = flow.currentMap;
  switch (green) {
    case 0: return Rand(0, 2);
    case 30: return 3;
    case 40: return Rand(0, 1);
    case 70: return 2;
    case 80:
      if (OnMaps({38, 45})) return 0;
      if (OnMaps({43, 107})) return 3;
      if (map >= 119 && map <= 129) return Rand(3, 4);
      return Rand(0, 4);
    case 90: return Rand(0, 1);
    case 110:
      if (OnMaps({20, 25, 82})) return 0;
      if (OnMaps({34, 69, 98})) return Rand(0, 1) * 2;
      return 2;
    case 120: return map == 13 ? 2 : 0;
    // Doubling the draw gives frame 0 or 2 and leaves out frame 1.
    case 140: return Rand(0, 1) * 2;
    case 160: return 5;
    default: return 0;
  }
}

void CreateObject(const ObjectColour& o, int tileX, int tileY) {
  flow.unitIdSeq++;
  ImageId image = o.image;
  // Picks one of four vase images by adding 0 to 3 to the first, so their ids must stay next to
  // each other in ImageId.
  if (o.green == 0) image = static_cast<ImageId>(imgVaso1 + Rand(0, 3));
  auto unit = Create(flow.unitIdSeq, 0, image, tileX, tileY, 0, o.type, InitialFrame(o.green), 0);
  if (o.green == 40 && unit->animFrame == 1) unit->used = 1;  // an empty barrel
  grids.blockGrid[tileX][tileY] = 1;
  // A chest is left unlocked while a quest item is pending, or where the map's rule says so.
  if (o.type == unitChest && (QuestItemPending() || ChestsStayUnlocked(flow.currentMap))) unit->locked = 0;
  if (o.carrier) OfferQuestItem(*unit, *o.carrier);
}

void CreateBlocks(int blue, int green, int tileX, int tileY) {
  flow.unitIdSeq++;
  const ImageId images3[3] = {imgBlocos, imgBlocos1, imgBlocos2};
  const int types[3] = {unitBlocks, unitLooseBlocks, unitBrickBlocks};
  // Blue 100 to 102 becomes index 0 to 2 into both arrays; CreateMapObject has already checked
  // that range. Green is the destination map, so blue 101 with green 36 makes loose blocks leading
  // to 36, or to 0 where loose blocks open no passage.
  const int k = blue - 100;
  auto unit = Create(flow.unitIdSeq, 0, images3[k], tileX, tileY, 0, types[k], 0, 0);
  unit->destMap = (types[k] == unitLooseBlocks && !LooseBlocksOpenAPassage(flow.currentMap)) ? 0 : green;
  grids.blockGrid[tileX][tileY] = 1;
}
}  // namespace

// The merchant's colour is itself a grey, so it must be tested before the grey branch, which would
// find no monster for 10 and return. A colour that matches nothing creates nothing.
void CreateMapObject(int tileX, int tileY, int r, int g, int b) {
  if (r == 63 && g == 72 && b == 204) {
    Create(0, 0, imgSalvar, tileX, tileY, 0, unitSavePoint, 0, 0);
    return;
  }
  if (r == 10 && g == 10 && b == 10) {
    auto merchant = Create(0, 0, imgMercador, tileX, tileY, 0, unitMerchant, 0, 0);
    DrawMerchantStock(*merchant);
    return;
  }
  if (r == g && g == b) {
    for (const MonsterColour& m : monsters)
      if (m.grey == r) CreateMonster(m, tileX, tileY);
    return;
  }
  if (r != 0) return;
  if (b == 255) {
    for (const ObjectColour& o : objects)
      if (o.green == g) CreateObject(o, tileX, tileY);
  } else if (b >= 100 && b <= 102) {
    CreateBlocks(b, g, tileX, tileY);
  }
}

// An empty result can mean either that no monster has this grey or that the monster carries
// nothing; callers cannot tell these apart.
std::optional<Carrier> MonsterCarrier(int grey) {
  for (const MonsterColour& m : monsters)
    if (m.grey == grey) return m.carrier;
  return std::nullopt;
}

std::optional<Carrier> ObjectCarrier(int green) {
  for (const ObjectColour& o : objects)
    if (o.green == green) return o.carrier;
  return std::nullopt;
}

// Works back from type and kind to an image id, or -1 when nothing matches. The vampire is named
// here because the monster table has no row for it. Vases draw their image anew, so a restored one
// may look different from before. Types that share an image, such as both portals, are served by
// their first row.
int RestoredUnitImage(int type, int kind) {
  if (type == unitMelee || type == unitRanged) {
    if (kind == kindVampire) return imgVampiro;
    for (const MonsterColour& m : monsters)
      if (m.kind == kind) return m.image;
    return -1;
  }
  if (type == unitSavePoint) return imgSalvar;
  if (type == unitMerchant) return imgMercador;
  if (type == unitVase) return imgVaso1 + Rand(0, 3);
  if (type == unitBlocks) return imgBlocos;
  if (type == unitLooseBlocks) return imgBlocos1;
  if (type == unitBrickBlocks) return imgBlocos2;
  for (const ObjectColour& o : objects)
    if (o.type == type) return o.image;
  return -1;
}
