// The ten converter pages in tab order, with the designer names of their
// controls, their unit entries and the entries selected at start.
#include "tables/pages.h"

namespace welmiar {

namespace {

constexpr const char* kLengthUnits[] = {"cal",  "centymetr",   "decymetr", "kilometr",
                                        "metr", "mila lądowa", "milimetr", "stopa"};
constexpr const char* kMassUnits[] = {"gram", "funt", "kilogram", "tona", "uncja"};
constexpr const char* kEnergyUnits[] = {"dżul", "kilokaloria", "kilowatogodzina"};
constexpr const char* kPowerUnits[] = {"wat", "kilokaloria na sekundę", "koń mechaniczny"};
constexpr const char* kTimeUnits[] = {"sekunda", "minuta", "godzina", "doba"};
constexpr const char* kSpeedUnits[] = {
    "kilometr na godzinę", "metr na sekundę", "mila na godzinę", "węzeł", "mach",
    "prędkość światła"};
constexpr const char* kAreaUnits[] = {"ar",
                                      "centymetr kwadratowy",
                                      "hektar",
                                      "kilometr kwadratowy",
                                      "metr kwadratowy",
                                      "milimetr kwadratowy"};
constexpr const char* kDataSizeUnits[] = {"bit",      "bajt",    "kilobajt", "megabajt",
                                          "gigabajt", "kilobit", "megabit"};
constexpr const char* kPressureUnits[] = {"atmosfera", "bar",        "hektopascal",
                                          "pascal",    "kilopascal", "milimetry słupa rtęci"};
constexpr const char* kVolumeUnits[] = {
    "centymetr sześcienny", "decymetr sześcienny", "galon", "litr", "metr sześcienny", "mililitr"};

}  // namespace

std::span<const PageDescription> ConverterPages() {
  // Built on first use, so it never reads the tables of the other files
  // before they are initialised.
  static const PageDescription pages[] = {
      {"Długość", "TabSheet1", "Panel1", "Dlugosc1", "Dlugosc2", "Edit1", "UpDown1", "Edit2",
       "Button1", "Label1", "Label2", "Label3", "Label4", kLengthUnits, 4, 4, kLengthTable},
      {"Masa", "TabSheet2", "Panel2", "Masa1", "Masa2", "Edit3", "UpDown2", "Edit4", "Button2",
       "Label5", "Label6", "Label7", "Label8", kMassUnits, 0, 0, kMassTable},
      {"Energia", "TabSheet3", "Panel3", "Energia1", "Energia2", "Edit5", "UpDown3", "Edit6",
       "Button3", "Label9", "Label12", "Label10", "Label11", kEnergyUnits, 0, 0, kEnergyTable},
      {"Moc", "TabSheet4", "Panel4", "Moc1", "Moc2", "Edit7", "UpDown4", "Edit8", "Button4",
       "Label13", "Label16", "Label14", "Label15", kPowerUnits, 0, 0, kPowerTable},
      {"Czas", "TabSheet5", "Panel5", "Czas1", "Czas2", "Edit9", "UpDown5", "Edit10", "Button5",
       "Label17", "Label20", "Label18", "Label19", kTimeUnits, 0, 0, kTimeTable},
      {"Prędkość", "TabSheet6", "Panel6", "Predkosc1", "Predkosc2", "Edit11", "UpDown6", "Edit12",
       "Button6", "Label21", "Label24", "Label22", "Label23", kSpeedUnits, 0, 0, kSpeedTable},
      {"Powierzchnia", "TabSheet8", "Panel8", "Powierzchnia1", "Powierzchnia2", "Edit13", "UpDown7",
       "Edit14", "Button7", "Label31", "Label34", "Label32", "Label33", kAreaUnits, 0, 0,
       kAreaTable},
      // The only page whose lists start on different units: bits to bytes.
      {"Komputerowe", "TabSheet9", "Panel9", "Komputerowe1", "Komputerowe2", "Edit15", "UpDown8",
       "Edit16", "Button8", "Label35", "Label36", "Label37", "Label38", kDataSizeUnits, 0, 1,
       kDataSizeTable},
      {"Ciśnienie", "TabSheet10", "Panel10", "Cisnienie1", "Cisnienie2", "Edit17", "UpDown9",
       "Edit18", "Button9", "Label39", "Label41", "Label40", "Label42", kPressureUnits, 3, 3,
       kPressureTable},
      {"Objętość", "TabSheet11", "Panel11", "Objetosc1", "Objetosc2", "Edit19", "UpDown10",
       "Edit20", "Button10", "Label43", "Label46", "Label44", "Label45", kVolumeUnits, 0, 0,
       kVolumeTable},
  };
  return pages;
}

}  // namespace welmiar
