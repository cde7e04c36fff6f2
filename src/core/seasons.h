#pragma once
// The seasonal photos of the background window: sixteen date ranges that cover the year.

#include <QDate>
#include <QString>
#include <vector>

namespace core {

struct SeasonalPhoto {
    int fromMonth, fromDay, toMonth, toDay;  // both ends included
    const char* normal;                      // file in soubory/
    const char* wide;                        // for screens wider than 24000 twips
};

const std::vector<SeasonalPhoto>& seasonalPhotos();

constexpr int kWideScreenTwips = 24000;

// The file name (in soubory/) for the date and the screen width in twips.
QString seasonalPhotoFile(const QDate& date, int screenWidthTwips);

}  // namespace core
