#pragma once

// The program's short notification sound, played before destructive questions. Never waits and
// never fails loudly: without an audio device nothing is heard.
void PlayNotifySound();

// The short system beep.
void SystemBeep();
