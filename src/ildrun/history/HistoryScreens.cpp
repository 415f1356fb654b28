#include "ildrun/IldrunScreens.h"

#include "ildrun/history/ComparisonScreen.h"
#include "ildrun/history/LogsScreen.h"
#include "model/diary/FastLogManager.h"
#include "pictures/PicturesScreens.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

/// Gives a history without fasts four finished ones of different lengths, with weights, water and salt.
void StoreSampleFasts()
{
    FastLogManager* fasts = FastLogManager::Instance;
    if (!fasts || !fasts->GetAll().empty())
        return;
    struct Sample {
        double daysAgo, hours;
        float startWeight, endWeight, water, salt;
        bool favorite;
    };
    const Sample samples[] = {{9, 16.2, 182, 181, 6, 1, false},
                              {6, 18.5, 181, 180.2f, 8, 2, true},
                              {4, 36.25, 180.4f, FastLog::NoWeight, 11, 3, false},
                              {1, 20.1, 179.6f, 178.8f, 7.5f, 1.5f, false}};
    for (const Sample& sample : samples) {
        const DateTime start = DateTime::UtcNow().AddDays(-sample.daysAgo);
        auto fast = std::make_shared<FastLog>(start, int(sample.hours), sample.startWeight, false);
        fast->SetEndDate(start.AddHours(sample.hours));
        fast->SetEndWeight(sample.endWeight);
        fast->SetWaterGlasses(sample.water);
        fast->SetSaltGrams(sample.salt);
        fast->SetFastFavorite(sample.favorite);
        fast->SetFastActive(false);
        fast->SetDirty(true);
        fasts->AddObject(fast);
    }
}

} // namespace

void RegisterHistoryScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Ildrun";
    registry.Add<LogsScreen>(module, ScreenOptions::Tab(), [](LogsScreen*) { StoreSampleFasts(); });
    // The photos are shown only: the screen has not chosen its fast yet, so nothing is stored.
    registry.Add<ComparisonScreen>(module, ScreenOptions::Page(), [](ComparisonScreen* screen) {
        StoreSampleFasts();
        // As wide as the screen keeps them, so that they are not scaled again.
        const QSize size(ComparisonScreen::PictureWidth, ComparisonScreen::PictureWidth * 4 / 3);
        screen->LeftPicked(SamplePicture(size));
        screen->RightPicked(SamplePicture(size, QColor(0xA6, 0x78, 0xF0)));
    });
}
