// The program's one window: the snow, the user's strokes, the scenery and the strip.
#pragma once

#include "snow_screen/particle.h"
#include "toolkit/checked.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/random.h"
#include "toolkit/system.h"

namespace snow {

// Between handlers the pen is white and one pixel wide: the snow is drawn with it.
class frmMain : public toolkit::Form {
 public:
  frmMain(toolkit::Display& display, toolkit::System& system, toolkit::Random& random);

 protected:
  // The handlers, in frm_main.cpp.
  void OnLoad() override;
  void OnActivate() override;
  void OnQueryUnload(toolkit::Boolean& cancel, toolkit::CloseReason& reason) override;
  void OnMouseDown(const toolkit::MouseArguments& mouse) override;
  void OnMouseMove(const toolkit::MouseArguments& mouse) override;
  void OnMouseUp(const toolkit::MouseArguments& mouse) override;
  static void OnExitClick();
  void OnClearClick();
  void OnChangeClick();
  void OnInfoClick();
  void OnTimer1();
  void OnTimer2();
  void PaintScenery();

  // The snow, in fall_loop.cpp.
  void PlaceParticles();
  void DrawSnow();
  void MoveParticle(toolkit::Int16 index);
  void newParticle(const toolkit::Int16& index);
  toolkit::Int16 DriftFrom(toolkit::Int16 column);
  toolkit::Int16 RandomBelow(float limit);
  bool IsFree(toolkit::Int16 x, toolkit::Int16 y) const;

  toolkit::System& system_;
  toolkit::Random& random_;

  toolkit::Strip& picMenu;
  toolkit::Label& lblInfo;
  toolkit::Label& lblClear;
  toolkit::Label& lblTime;
  toolkit::Label& lblExit;
  toolkit::Label& lblChange;
  toolkit::Table<toolkit::PictureHolder, 2> picBK;
  toolkit::Timer& Timer2;
  toolkit::Timer& Timer1;

  toolkit::Table<Particle, 401> Particles;
  toolkit::Boolean Running = toolkit::kFalse;
  toolkit::Boolean Drawing = toolkit::kFalse;
  float LastX = 0;
  float LastY = 0;
  toolkit::Int32 Scene;
};

}  // namespace snow
