#include "snow_screen/frm_main.h"

#include <string>

#include "snow_screen/about.h"
#include "snow_screen/assets.h"
#include "snow_screen/layout.h"
#include "startup_notice/snow_module.h"
#include "toolkit/program.h"

namespace snow {

using namespace toolkit;

namespace {

constexpr Int16 kStrokeWidth = 3;
constexpr Colour kStrokeGreen = 0x00FF00;

WindowStyle MainWindowStyle() {
  return {.caption = layout::kCaption,
          .restored_size = layout::kRestoredWindow.InPixels().Extent(),
          .icon = DecodeIcon(assets::snow_ico),
          .hand = DecodeIcon(assets::hand_cur),
          .font = layout::kFont};
}

}  // namespace

frmMain::frmMain(Display& display, System& system, Random& random)
    : Form(display, MainWindowStyle(), layout::kMenu),
      system_(system),
      random_(random),
      picMenu(TopStrip()),
      lblInfo(picMenu.AddLabel(layout::kInfo, [this] { OnInfoClick(); })),
      lblClear(picMenu.AddLabel(layout::kClear, [this] { OnClearClick(); })),
      lblTime(picMenu.AddLabel(layout::kTime)),
      lblExit(picMenu.AddLabel(layout::kExit, OnExitClick)),
      lblChange(picMenu.AddLabel(layout::kChange, [this] { OnChangeClick(); })),
      picBK{PictureHolder(*this, assets::scenery0_bmp), PictureHolder(*this, assets::scenery1_bmp)},
      Timer2(AddTimer(layout::kTimer2, [this] { OnTimer2(); })),
      Timer1(AddTimer(layout::kTimer1, [this] { OnTimer1(); })) {}

void frmMain::OnLoad() {
  std::string ProgramID = "vadizevizodu";
  Snow_Module::NotifyStartup(system_, ProgramID);
  if (system_.AnotherCopyRunning() == kTrue) EndProgram();

  random_.SeedRandomFromClock();
  SurfaceUnits = Units::kPixels;
  PenWidth = 1;
  SetBackgroundColour(kBlack);
  PlaceParticles();
  Running = kTrue;
  Timer1.Enable();
  PenColour = kWhite;
  Maximize();
  Scene = 1;
  picMenu.SetTop(0);
  picMenu.SetWidth(WindowWidth());
}

void frmMain::OnActivate() {
  lblInfo.SetText(AboutText);
  PaintScenery();
}

void frmMain::OnQueryUnload(Boolean& /*cancel*/, CloseReason& /*reason*/) { Running = kFalse; }

void frmMain::OnMouseDown(const MouseArguments& mouse) {
  PlotPoint(mouse.x, mouse.y);
  Drawing = kTrue;
  LastX = mouse.x;
  LastY = mouse.y;
}

void frmMain::OnMouseMove(const MouseArguments& mouse) {
  if (Drawing == kFalse) return;
  const ScopedPen pen(*this, kStrokeWidth, kStrokeGreen);
  DrawLine(LastX, LastY, mouse.x, mouse.y);
  LastX = mouse.x;
  LastY = mouse.y;
}

void frmMain::OnMouseUp(const MouseArguments& /*mouse*/) { Drawing = kFalse; }

void frmMain::OnExitClick() { EndProgram(); }

void frmMain::OnClearClick() { ClearSurface(); }

void frmMain::OnChangeClick() {
  ClearSurface();
  if (++Scene >= picBK.Count()) Scene = 0;
  PaintScenery();
}

void frmMain::OnInfoClick() {
  system_.OpenAddress({.owner = NativeHandle(),
                       .operation = "Open",
                       .file = WebAddress,
                       .parameters = "",
                       .folder = system_.ProgramFolder(),
                       .show_command = kShowNormal});
}

void frmMain::OnTimer1() { DrawSnow(); }

void frmMain::OnTimer2() { lblTime.SetText(layout::kTime.text + system_.DateAndTime()); }

void frmMain::PaintScenery() {
  const PictureHolder& holder = picBK[std::int32_t{Scene}];
  DrawPicture(holder.Picture(), 0, SurfaceHeight() - holder.OuterHeight(), holder.OuterWidth(),
              holder.OuterHeight());
}

}  // namespace snow
