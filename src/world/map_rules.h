// The rooms the game treats specially, one function per rule, gathered by
// the family of rules they belong to. Callers ask the rule, never the map
// number.
#pragma once

// Vashek's sanctum, where the castle ends.
constexpr int vashekMap = 130;

// Lighting.
// Rooms whose dark areas fall dark again on every visit, not only while
// no door of theirs has been opened.
bool DarkensOnEveryLoad(int map);
// Rooms whose doors standing in a dark spot stay dark until opened.
bool DoorStaysDarkUntilOpened(int map);
// The grey the room is drawn in: full daylight outdoors, darker as the
// castle rises, darkest in Vashek's sanctum.
int RoomLightLevel(int map);
// Rooms with tall walls: their dark cells on those rows reach 6 pixels
// higher, over the wall tops.
bool DarknessDrawnTall(int map, int row);
// The witch's room stays dark while she lives; her death lights it.
bool WitchKeepsTheRoomDark(int map);
// The room whose loose blocks hide two dark tiles, lit once none stands.
bool LooseBlocksHideTheLight(int map);

// Fades.
// Objects a room's script reveals (the lever code of map 23, the last
// monster of map 39, Vashek's death, the tombstone of map 38, the vampires
// of map 80): placed unseen, they fade in once shown.
bool HiddenUntilRevealed(int type, int map);
// The room whose tombstone, pushed aside, shows the portal.
bool TombstoneRevealsThePortal(int map);

// Walls.
// A broken wall shows its rubble on the tiles beside it, except in the
// room whose blocks stand in the open.
bool BrokenWallShowsRubble(int map);
// The room whose passage runs left to right: its rubble lies sideways and
// its loose blocks, once broken, can be walked through to the passage.
bool PassageRunsSideways(int map);
bool LooseBlocksOpenAPassage(int map);

// Hover.
// The castle sign of the first room, at the edge of the road.
bool CastleSignAt(int map, int tileX, int tileY);

// Doors.
// A door that opens with a click though its room does not mark it so.
bool DoorOpensByClickAt(int map, int tileX, int tileY);
// Doors of the volcano room drawn open or as an archway take no clicks.
bool DoorTakesNoClicks(int map, int frame);
// The room whose levers each work a door.
bool LeversWorkTheDoors(int map);
// The room whose mechanism takes the yellow gem.
bool YellowGemWorksTheMechanism(int map);
// Rooms whose doors stay shut until every monster of the room is dead.
bool MapHasKillAllCounter(int map);
// The crypt whose hidden lever waits for its sleepers: every closed coffin
// and every vampire counts.
bool MapCountsCryptSleepers(int map);

// Monsters and their rooms.
// The witch waits by her cauldron in her room, still until provoked.
bool WitchWaitsHere(int map);
// Skeleton warriors walk slowly in the room of the great campfire.
bool SkeletonWarriorsWalkSlowly(int map);
// The skeleton warriors of the first hidden passage carry an elixir of wrath.
bool SkeletonWarriorsCarryWrath(int map);
// The upper rooms where a goblin of the second kind dies crying for the ring.
bool GoblinsCryForTheRing(int map);

// Ambushes.
// Taking the Castle key in the crypt, or the Lava key in its room, wakes
// the room.
bool TakingItemWakesTheRoom(int itemId, int map);
// The crypt's ambush raises bats and zombies.
bool AmbushRaisesTheCryptDead(int map);
// The Lava key's ambush shuts the room's doors until it is clear.
bool AmbushShutsTheDoors(int map);

// Objects.
// Rooms whose chests are never locked, whatever the draw said.
bool ChestsStayUnlocked(int map);
// The two rooms built around the great campfire: it blocks only its tile.
bool CampfireLeavesItsNeighboursFree(int map);

// Merchants.
// Healing potions a merchant stocks besides his wares.
int MerchantHealingPotions(int map);
