/*
 * Chooses the background photo for a day by scanning a fixed table of date ranges; the first range
 * that holds the day gives the file name, in its wide or normal form.
 */
#include "core/seasons.h"

namespace core {

const std::vector<SeasonalPhoto>& seasonalPhotos() {
    static const std::vector<SeasonalPhoto> table = {
        {9, 23, 9, 30, "podzim.jpg", "podzimx.jpg"},
        {10, 1, 10, 31, "podzim2.jpg", "podzim2x.jpg"},
        {11, 1, 11, 30, "podzim3.jpg", "podzim3x.jpg"},
        {12, 1, 12, 20, "podzim4.jpg", "podzim4x.jpg"},
        {12, 21, 12, 31, "zima.jpg", "zimax.jpg"},
        {1, 1, 1, 31, "zima2.jpg", "zima2x.jpg"},
        {2, 1, 2, 29, "zima3.jpg", "zima3x.jpg"},
        {3, 1, 3, 19, "zima4.jpg", "zima4x.jpg"},
        {3, 20, 3, 31, "jaro.jpg", "jarox.jpg"},
        {4, 1, 4, 30, "jaro2.jpg", "jaro2x.jpg"},
        {5, 1, 5, 31, "jaro3.jpg", "jaro3x.jpg"},
        {6, 1, 6, 20, "jaro4.jpg", "jaro4x.jpg"},
        {6, 21, 6, 30, "leto.jpg", "letox.jpg"},
        {7, 1, 7, 31, "leto2.jpg", "leto2x.jpg"},
        {8, 1, 8, 31, "leto3.jpg", "leto3x.jpg"},
        {9, 1, 9, 22, "leto4.jpg", "leto4x.jpg"},
    };
    return table;
}

QString seasonalPhotoFile(const QDate& date, int screenWidthTwips) {
    // Month and day become one comparable number: 25 September is 925, between 923 and 930, so
    // podzim.jpg. The year plays no part. No row may run across New Year, since its start would
    // then exceed its end and match nothing.
    const int key = date.month() * 100 + date.day();
    for (const SeasonalPhoto& row : seasonalPhotos()) {
        if (key >= row.fromMonth * 100 + row.fromDay && key <= row.toMonth * 100 + row.toDay)
            return QString::fromLatin1(screenWidthTwips > kWideScreenTwips ? row.wide : row.normal);
    }
    // Only an invalid date gets here: its key is 0.
    return QString();
}

}  // namespace core
