/*
 * Holds the fixed table that ties a map to its quest item and to the kinds that may carry it, and
 * hands it out as a read-only span. PrepareQuestItem takes the item and makes the draw from the
 * map's row, then each candidate's kind is looked up in the same rows.
 */
#include "world/quest_carriers.h"

#include "items/item_ids.h"

namespace {
using enum Carrier;

// Map 7's row reads: any sub-location, the castle key, k drawn from 1 to 3, and the k-th coffin
// takes it. Map 13 draws between shelves and buckets instead, using the position in kinds as the
// drawn index.
const QuestCarriers rows[] = {
    {7, -1, castleKeyId, 3, false, {coffin}},
    {13, -1, 601, 0, true, {shelves, buckets}},  // the Blue key
    {23, -1, redGemId, 0, false, {chest}},
    {26, -1, lavaKeyId, 0, false, {chest}},
    {27, -1, vashekKeyId, 0, false, {chest}},
    {28, -1, 603, 0, false, {chest}},  // the Gem key
    {39, -1, blueDiamondId, 0, false, {chest}},
    {41, -1, blueGemId, 0, false, {demon2}},
    {44, -1, 307, 0, false, {chest}},  // the hammer
    {48, -1, volcanoKeyId, 4, false, {chest}},
    {52, 2, greenGemId, 0, false, {spider}},  // only its second layout
    {56, -1, 606, 4, false, {box}},  // the Moir key
    {58, -1, 49, 0, false, {chest}},  // a potion
    {70, -1, vashekNecklaceId, 0, false, {cyclops}},
    {73, -1, redDiamondId, 0, false, {spider}},
    {78, -1, 609, 0, false, {orc2}},  // the Solek key
    {87, -1, yellowGemId, 0, false, {chest}},
    {92, -1, zedivKeyId, 0, false, {darkKnight}},
    {101, -1, yellowDiamondId, 0, false, {demon2}},
    {102, -1, yellowDiamondId, 7, false, {tombstones}},
    {112, -1, greenDiamondId, 6, false, {orc2, demon2, spider}},
    {113, -1, greenDiamondId, 7, false, {beholder, skeletonWarrior}},
    {114, -1, greenDiamondId, 6, false, {demon2, scorpion}},
    {115, -1, greenDiamondId, 0, false, {tombstones}},
    {116, -1, greenDiamondId, 5, false, {spider, cyclops}},
    {117, -1, greenDiamondId, 6, false, {bat2, orc2}},
    {118, -1, greenDiamondId, 7, false, {skeletonWarrior, zombie, darkKnight}},
    {ringRoom, -1, vashekRingId, 0, false, {goblin2}},
};
}  // namespace

// The span only views the static rows, so callers copy nothing.
std::span<const QuestCarriers> QuestCarrierRows() { return rows; }
