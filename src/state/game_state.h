// The game's whole shared state, grouped into a few records by what the
// values are about. Every name is the one the rest of the game uses
// (flow.currentMap, panels.overlayOpen, progress.player, ...).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "state/inventory_entry.h"
#include "state/item.h"
#include "platform/display.h"
#include "state/record_list.h"
#include "state/unit.h"

struct Image;
struct Tdoor;
struct TgroundItem;
struct Tcoin;
struct Tparticle;
struct TbloodSplash;
struct Tremains;
struct Tswing;
struct Tpuff;
struct TdeathFx;
struct Tprojectile;
struct Tquest;
struct Tmessage;
struct TmapAnim;
struct TminiMapCell;

// The play area: 17 columns by 12 rows of 48-pixel tiles. Screen grids are
// allocated one column wider; column 17 is never used.
constexpr int tileSize = 48;
constexpr int gridColumns = 17, gridRows = 12;
constexpr int gridAllocColumns = 18;

// Which loop is running, for the script runner's state report.
enum class Screen { Loading, Logo, Title, Story, Play, Save, Load, Tutorial, Ending };
const char* ScreenName(Screen screen);

struct DisplayState {
  int fullScreen = 1;
  int originX = 8, originY = 8;
  WindowHandle mainWindow = nullptr;
  std::string windowTitle = "Brenmoor - Vashek's Dudodarado";
};

struct OptionsState {
  std::string language;  // "ENG" or "POR"; empty until start-up settles it
  float soundVolume = 0.5f;
  float musicVolume = 0.3f;
};

struct FlowState {
  Screen screen = Screen::Loading;
  int menuChoice = 0;  // 1 new game, 2 load game
  int currentMap = 0;
  int currentSub = 0;
  int previousMap = 0;
  int mapChangePending = 0;
  int transitionBusy = 0;
  int miniMapFloor = 0;
  int gameWon = 0;
  const Image* mapImage = nullptr;
  int unitIdSeq = 0;     // running id of the objects the current load creates
  int monstersLeft = 0;  // monsters still guarding the doors of this screen
  int vashekSummonTime = 0;  // Vashek's last bat summons
  int vashekDashTime = 0;    // when his dash ends, or the next may start
  int tutorialPage = 0;      // the tutorial's page, 0 outside it
};

// The merchant's trade screen, kept between frames while it is open.
struct TradeScreen {
  int page = 1;                         // 1: stock slots 0-39, 2: 40-79
  int stockSlot = -1, playerSlot = -1;  // the selected stacks, -1 for none
  // The Buy or Sell flag stays 1 while the dialog its button opened is
  // open: it tells whether the dialog buys or sells.
  int buyHeld = 0, sellHeld = 0, quitHeld = 0;
  int confirmHeld = 0, cancelHeld = 0, lessHeld = 0, moreHeld = 0;
  int pageArrowHeld = 0;
  float pageArrowAlpha[2] = {0.4f, 0.4f};  // one per page
  // The trade dialog: how many of the stack, out of how many, at what price.
  int quantity = 0, available = 0, unitPrice = 0;
  std::string name;
  std::shared_ptr<const tItem> item;  // whose icon it shows
};

struct PanelState {
  int overlayOpen = 0;
  int gameMenuOpen = 0;
  int quitConfirmOpen = 0;
  int newGameConfirmOpen = 0;
  int miniMapOpen = 0;
  int inventoryOpen = 0;
  int questsOpen = 0;
  int questPage = 1;
  int merchantOpen = 0;
  int merchantDialogOpen = 0;
  int helpOpen = 0;
  int creditsOpen = 0;
  std::shared_ptr<Tunit> merchant;
  TradeScreen trade;
  std::shared_ptr<tInventario> heldItem;
  // Page-turning screens: the story, the quest panel and the help pages.
  int pageNumber = 1;
  int nextArrowHeld = 0, prevArrowHeld = 0;
  float nextArrowAlpha = 0.4f, prevArrowAlpha = 0.4f;
  // The save and load pages, kept between visits.
  int questionSlot = 0;
  int overwritePending = 0;
  int deletePending = 0;
  int savedMessageTime = 0;
  int playHeld = 0, deleteHeld = 0;  // the load page's two buttons
  // Kept for one visit only: the load page's chosen slot (0 = none) and the
  // notice that says why the last save, load or deletion did not happen.
  int slotSelected = 0;
  std::string slotPageNotice, slotPageReason;
};

// Values of PointerState::hoverKind: the highlight square under the pointer.
enum HoverKind { hoverSave = 0, hoverObject = 1, hoverEnemy = 2, hoverNone = 3 };

constexpr int cursorPlain = 0, cursorPressed = 39;

struct PointerState {
  int cursorFrame = cursorPlain;
  int hoverKind = hoverSave;
  int squareShown = hoverNone;  // the last highlight square drawn this frame, for reports
  int mouseTileX = 0, mouseTileY = 0;
  int pickupGuardTime = 0;
};

struct ProgressState {
  std::shared_ptr<Tunit> player;
  int nextLevelXp = 300;
  int earnedLevel = 1;
  int levelUpNotice = 0;
  int levelUpNoticeTime = 0;
};

struct WorldLists {
  RecordList<Tunit> unitList;
  RecordList<Tdoor> doorList;
  RecordList<TgroundItem> groundItemList;
  RecordList<Tcoin> coinList;
  RecordList<Tparticle> particleList;
  RecordList<TbloodSplash> bloodList;
  RecordList<Tremains> remainsList;
  RecordList<Tswing> swingList;
  RecordList<Tpuff> puffList;
  RecordList<TdeathFx> deathFxList;
  RecordList<Tprojectile> projectileList;
  RecordList<Tquest> questList;
  RecordList<Tmessage> messageList;
  RecordList<TmapAnim> mapAnimList;
  RecordList<TminiMapCell> miniMapCells;
  RecordList<const tItem> itemDefs;  // the item table in file order
};

struct ScreenGrids {
  int blockGrid[gridAllocColumns][gridRows] = {};
  int tileVisible[gridAllocColumns][gridRows] = {};
  int tileVisiblePrev[gridAllocColumns][gridRows] = {};
  std::shared_ptr<Tunit> unitGrid[gridAllocColumns][gridRows];
  int crowdMarks[gridAllocColumns][gridRows] = {};
};

constexpr int mapTileStateMaps = 250;  // room for the block passages 232 and 233
constexpr int mapCounterMaps = 250;
constexpr int storedUnitMaps = 300;
constexpr int subLocations = 5;
constexpr int merchantStockMaps = 150;
constexpr int merchantStockCells = 80;

struct MapTables {
  int mapTileState[mapTileStateMaps][gridColumns][gridRows] = {};
  int mapCounters[mapCounterMaps][subLocations] = {};
  int mapFresh[mapCounterMaps] = {};
  // Per location, the units saved while it was not on screen: a flag ("0"
  // waiting, "1" brought back) and the unit's saved line. A location keeps
  // every unit it had, however many.
  std::vector<std::array<std::string, 2>> storedUnits[storedUnitMaps][subLocations];
  std::string merchantStock[merchantStockMaps][merchantStockCells];
};

struct ScriptFlags {
  int mechanismFlag58 = 0, mechanismFlag78 = 0, mechanismFlag97 = 0, mechanismFlag104 = 0;
  int mechanismFlag47 = 0, mechanismFlag89 = 0, mechanismFlag111 = 0;
  int greenDoorPaid = 0;
  int map103Pick = 0;
  int randomKeyMap = 0;
  // Drawn for each game; a code that is not drawn keeps the previous game's.
  std::string leverCode23 = "|-109|-108|-108|-109";
  std::string leverCode50 = "|-109|-108|-109";
  // The lever sequences entered so far on maps 23 and 50.
  std::string leverInput23, leverInput50;
};

constexpr int slotCount = 31;
constexpr int itemIndexASize = 138, itemIndexBSize = 15;

// Columns of the menu tables.
enum MenuColumn { menuX = 0, menuY = 1, menuLabel = 2, menuHover = 3, menuPressed = 4 };
constexpr size_t menuColumns = 5;

struct UiTables {
  std::string slotLayout[slotCount];
  std::string mainMenuTable[4][menuColumns];
  std::string gameMenuTable[4][menuColumns];
  std::string saveSlotTable[5][menuColumns];
  int itemIndexA[itemIndexASize] = {};
  int itemIndexB[itemIndexBSize] = {};
};

extern DisplayState display;
extern OptionsState options;
extern FlowState flow;
extern PanelState panels;
extern PointerState pointer;
extern ProgressState progress;
extern WorldLists world;
extern ScreenGrids grids;
extern MapTables maps;
extern ScriptFlags flags;
extern UiTables ui;

// Every record back to its start value (the state at program start).
void ResetAllState();

// Returns the state to a clean game: panels closed, the world's lists
// emptied, the scripted flags cleared and every map fresh again.
void ResetGame();
// Closes every panel, page and dialog of the play screen (the tutorial keeps
// them all shut every frame).
void ClosePanels();
