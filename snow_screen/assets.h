// The files of assets/, which the build compiles into the program.
#pragma once

#include "toolkit/pictures.h"

namespace snow::assets {

extern const toolkit::Bytes scenery0_bmp;
extern const toolkit::Bytes scenery1_bmp;
extern const toolkit::Bytes snow_ico;
extern const toolkit::Bytes hand_cur;

}  // namespace snow::assets
