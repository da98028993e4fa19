#pragma once

class ScreenHost;

// Registers every screen of the app under its name ("scenes/title_screen", ...).
void register_screens(ScreenHost& host);
