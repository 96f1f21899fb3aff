// Makes the program look the same on every desktop: Chinese standard buttons, a Chinese font, light colours and the
// Breeze icons.
#pragma once

/// Called once the QApplication exists.
void ApplyApplicationLook();
