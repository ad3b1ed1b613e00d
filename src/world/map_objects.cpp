#include "world/map_objects.h"

#include <optional>

#include "assets/asset_bank.h"
#include "items/item_lookup.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/random.h"
#include "units/create_unit.h"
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

const MonsterColour monsters[] = {
    {87, imgBlobGreen, false, 1, 5, -23, std::nullopt},
    {117, imgGoblin, false, 1, 4, -1, std::nullopt},
    {118, imgGoblinArqueiro, false, 3, 5, -19, std::nullopt},
    {119, imgGoblin2, false, 2, 4, -33, Carrier::goblin2},
    {127, imgMonstroPantano, false, 1, 4, -21, std::nullopt},
    {128, imgMonstroPantano2, false, 1, 4, -22, std::nullopt},
    {137, imgBeholder, false, 1, 5, -17, Carrier::beholder},
    {147, imgMumia, false, 1, 4, -10, std::nullopt},
    {148, imgMumia2, false, 1, 4, -35, std::nullopt},
    {157, imgMorcego, false, 1, 4, -6, std::nullopt},
    {158, imgMorcego2, false, 1, 4, -32, Carrier::bat2},
    {167, imgRato, false, 1, 4, -15, std::nullopt},
    {177, imgEsqueleto, true, 2, 4, -27, std::nullopt},
    {178, imgEsqueletoArqueiro, true, 3, 5, -34, std::nullopt},
    {179, imgEsqueletoGuerreiro, false, 2, 4, -28, Carrier::skeletonWarrior},
    {187, imgZumbi1, true, 1, 4, -7, Carrier::zombie},
    {188, imgZumbi2, true, 1, 4, -8, std::nullopt},
    {197, imgOrc, false, 1, 4, -3, std::nullopt},
    {198, imgOrc2, false, 1, 4, -30, Carrier::orc2},
    {207, imgBruxa, false, 1, 4, -29, std::nullopt},
    {217, imgDemonio, false, 1, 5, -20, std::nullopt},
    {218, imgDemonio2, false, 1, 5, -31, Carrier::demon2},
    {227, imgAranha, false, 1, 4, -16, Carrier::spider},
    {237, imgCiclope, false, 1, 4, -36, Carrier::cyclops},
    {247, imgDarkKnight, false, 1, 4, -18, Carrier::darkKnight},
    {248, imgEscorpiao, false, 2, 4, -13, Carrier::scorpion},
    {249, imgElemental, false, 2, 4, -14, std::nullopt},
};

// The unit's pixel centre on its tile.
std::shared_ptr<Tunit> Create(int objectId, int mode, ImageId id, int tileX, int tileY, int speed, int type,
                              int frame, int kind) {
  const Image* image = images[id];
  return CreateUnit(objectId, mode, image, tileX * tileSize + ImageWidth(image) / 2,
                    tileY * tileSize + ImageHeight(image) / 2, speed, type, frame, kind);
}

void CreateMonster(const MonsterColour& m, int tileX, int tileY) {
  int speed = m.speed;
  if (m.grey == 179 && flow.currentMap == 49) speed = 1;
  if (m.grey == 207 && flow.currentMap == 34) speed = 0;  // the witch waits by her cauldron
  auto unit = Create(m.numbered ? flow.unitIdSeq : 0, 3, m.image, tileX, tileY, speed, m.type, 0, m.kind);
  if (m.grey == 179 && flow.currentMap == 232) unit->carriedItem = ItemById(54);
  if (m.carrier) OfferQuestItem(*unit, *m.carrier);
}

// Containers, furniture, portals and blocks: numbered, still, blocking.
struct ObjectColour {
  int green;
  ImageId image;
  int type;
  std::optional<Carrier> carrier;
};

const ObjectColour objects[] = {
    {0, imgVaso1, -102, std::nullopt},         {10, imgBau, -104, Carrier::chest},
    {20, imgCaixao, -103, Carrier::coffin},    {30, imgCaixao, -105, std::nullopt},
    {40, imgBarril, -106, std::nullopt},       {50, imgCaixa, -107, Carrier::box},
    {60, imgDispositivo, -108, std::nullopt},  {70, imgDispositivo, -109, std::nullopt},
    {80, imgLapides1, -110, Carrier::tombstones}, {90, imgLapides2, -111, std::nullopt},
    {100, imgPoco, -112, std::nullopt},        {110, imgFeno, -113, std::nullopt},
    {120, imgBaldes, -114, Carrier::buckets},  {130, imgPrateleiras, -115, Carrier::shelves},
    {140, imgArmas, -116, std::nullopt},       {150, imgPortal, -119, std::nullopt},
    {160, imgPortal, -119, std::nullopt},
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
    case 140: return Rand(0, 1) * 2;
    case 160: return 5;
    default: return 0;
  }
}

void CreateObject(const ObjectColour& o, int tileX, int tileY) {
  flow.unitIdSeq++;
  ImageId image = o.image;
  if (o.green == 0) image = static_cast<ImageId>(imgVaso1 + Rand(0, 3));
  auto unit = Create(flow.unitIdSeq, 0, image, tileX, tileY, 0, o.type, InitialFrame(o.green), 0);
  if (o.green == 40 && unit->animFrame == 1) unit->used = 1;  // an empty barrel
  if (o.green == 70 && flow.currentMap == 80) unit->alpha = 0;
  grids.blockGrid[tileX][tileY] = 1;
  if (o.type == -104 && (QuestItemPending() || OnMaps({63, 85, 233}))) unit->locked = 0;
  if (o.carrier) OfferQuestItem(*unit, *o.carrier);
}

void CreateBlocks(int blue, int green, int tileX, int tileY) {
  flow.unitIdSeq++;
  const ImageId images3[3] = {imgBlocos, imgBlocos1, imgBlocos2};
  const int types[3] = {-118, -120, -121};
  const int k = blue - 100;
  auto unit = Create(flow.unitIdSeq, 0, images3[k], tileX, tileY, 0, types[k], 0, 0);
  unit->destMap = (k == 1 && flow.currentMap != 67) ? 0 : green;
  grids.blockGrid[tileX][tileY] = 1;
}
}  // namespace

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

int RestoredUnitImage(int type, int kind) {
  if (type == unitMelee || type == unitRanged) {
    if (kind == -2) return imgVampiro;
    for (const MonsterColour& m : monsters)
      if (m.kind == kind) return m.image;
    return -1;
  }
  if (type == unitSavePoint) return imgSalvar;
  if (type == unitMerchant) return imgMercador;
  if (type == -102) return imgVaso1 + Rand(0, 3);
  if (type == -118) return imgBlocos;
  if (type == -120) return imgBlocos1;
  if (type == -121) return imgBlocos2;
  for (const ObjectColour& o : objects)
    if (o.type == type) return o.image;
  return -1;
}
