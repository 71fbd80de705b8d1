// The screen destination: printed lines scroll up from row 23, and the user
// is asked how far to go on after every screenful and every form.
#pragma once

namespace printing {

inline constexpr int kGateLine = 1;
inline constexpr int kGateFormEnd = 2;

// kind 1: true when the next line may be shown; kind 2 (end of a form):
// true when nothing more is to be done. Always true off the screen.
bool PreviewGate(int kind);
void ScreenLine(const char* line);
// Lines left and page skip as at the start of a print command.
void ResetPreview();

}  // namespace printing
