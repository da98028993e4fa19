#pragma once

// Russian is the language the texts of the code are written in, so it needs no translation,
// except for counted texts: tr("Осталось: %n отличий", nullptr, n) is written once, and the
// built-in Russian file gives its one / few / many forms ("1 отличие", "2 отличия", "5 отличий").
// It is put in place as soon as the application object exists, for the app and for every test,
// and stays under any other language put in place later.
class RussianForms {
 public:
  static constexpr const char* FILE = ":/translations/zelvory_ru.qm";
  // Safe to call more than once; false when the file cannot be read.
  static bool install();
};
