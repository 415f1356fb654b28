/*
 * Stores foods and user settings in a sandbox, opens the food grid and checks which tiles its
 * browser shows, in what order and with which warnings. Most tests act through the browser or the
 * grid and then compare the list of shown names. A direct change to a food is followed by
 * StepFrames or ReloadFood before the tiles are read, while category presses, searches and eating
 * are mostly checked at once. The last test needs no open grid and builds its tiles by hand.
 */
#include "GridSandbox.h"
#include "foodgrid/editor/FoodGridEditorWindow.h"

class GridTilesTest : public GridSandbox {
protected:
    // Finds the row by its shown name. A name that is not shown gives row -1, whose invalid index
    // reads as 0, the same as a tile without warnings, so use it only for names known to be on
    // screen.
    static int WarningsOf(const QString& name)
    {
        const FoodTileModel* tiles = Browser().Tiles();
        return tiles->index(int(ShownNames().indexOf(name))).data(FoodTileModel::WarningsRole).toInt();
    }
};

TEST_F(GridTilesTest, TilesFollowTheirFoodsInOrderAndAReloadLeavesNoOrphan)
{
    OpenGrid();
    const QStringList catalogue = ShownNames();
    // These two lead the list whatever their letters. The first food in alphabetical order
    // therefore stands at row 2, which the checks below rely on.
    EXPECT_EQ(catalogue.mid(0, 2), QStringList({"Quick Add", "Water"}));
    Grid().ReloadFood();
    EXPECT_EQ(ShownNames(), catalogue);

    const CustomFoodPtr food = StoreFood("aardvark stew", 100);
    StepFrames();
    EXPECT_EQ(ShownNames().indexOf("aardvark stew"), 2);
    EXPECT_EQ(Browser().Tiles()->RowOfLetter(u'A'), 2);

    // The new name has to move the tile from row 2 to the very end, so relabelling it in place
    // would not be enough.
    food->SetDisplayName("Zzz");
    food->SetDirty(true);
    StepFrames();
    EXPECT_EQ(ShownNames().last(), "Zzz");

    // Deleting the only added food must give back exactly the list from the start, with no row
    // left behind for it.
    food->SetIsDeleted(true);
    food->SetDirty(true);
    StepFrames();
    EXPECT_EQ(ShownNames(), catalogue);
}

TEST_F(GridTilesTest, HeldRowsStayAsTheyWereUntilTheHoldEndsAndThenFollowEveryChange)
{
    OpenGrid();
    const QStringList catalogue = ShownNames();
    // The flag is shared with the callback by value, so the model can go on asking it for as long
    // as it keeps the callback, while the test can still flip it.
    const auto held = std::make_shared<bool>(true);
    Browser().Tiles()->HoldRowsWhile([held] { return *held; });
    // Three kinds of change arrive during the hold: a new food, another category and a full
    // reload. None of them may move a row, even after three frames.
    StoreFood("aardvark stew", 100);
    Browser().SetSingleCategoryFilterActive("Fruit");
    Grid().ReloadFood();
    StepFrames(3);
    EXPECT_EQ(ShownNames(), catalogue);

    *held = false;
    StepFrames();
    const QStringList fruit = ShownNames();
    EXPECT_TRUE(fruit.contains("Apple") && !fruit.contains("Bacon") && !fruit.contains("aardvark stew"));
    // A second press on the selected category clears it. The food stored during the hold then
    // turns up in its sorted place, so the hold delayed the change and did not lose it.
    Browser().SetSingleCategoryFilterActive("Fruit");
    EXPECT_EQ(ShownNames().indexOf("aardvark stew"), 2);
    CheckModel(Browser().Tiles());
}

TEST_F(GridTilesTest, CategoriesLeaveHiddenFoodsOutAndSurviveADialogAndAnEmptiedSearch)
{
    // Banana is both hidden and a favorite, and hiding wins: it is missing from the favorites and
    // listed under Hidden. Quick Add, whose id is quick_tressin, does not show even under Hidden,
    // which leaves Water alone in front.
    User().SetHiddenFoods({"banana", "quick_tressin"});
    User().SetFavorites({"bacon", "banana"});
    OpenGrid();

    Browser().SetSingleCategoryFilterActive("favorites");
    EXPECT_EQ(ShownNames(), QStringList({"Water", "Bacon"}));
    // Water leads the list but adds no W, so only Bacon counts towards the letters.
    EXPECT_EQ(Browser().Letters()->AvailableLetters(), "B");
    Browser().SetSingleCategoryFilterActive("Hidden");
    EXPECT_EQ(ShownNames(), QStringList({"Water", "Banana"}));

    Browser().SetSingleCategoryFilterActive("Fruit");
    const QStringList fruit = ShownNames();
    EXPECT_TRUE(fruit.contains("Apple") && !fruit.contains("Banana") && !fruit.contains("Bacon"));
    // Neither the dialog nor the search may lose the chosen category. The search clears the
    // selection while it runs, and emptying the field brings Fruit back with the same tiles.
    Grid().HiddenFoodsInfoTapped();
    Answer(1);
    Browser().UpdateSearch("bac");
    EXPECT_EQ(Browser().SelectedCategory(), "");
    Browser().ClearSearchField();
    EXPECT_EQ(ShownNames(), fruit);
    EXPECT_EQ(Browser().SelectedCategory(), "Fruit");

    Browser().SetSingleCategoryFilterActive("Fruit");
    EXPECT_TRUE(ShownNames().contains("Bacon") && !ShownNames().contains("Banana"));
}

TEST_F(GridTilesTest, TheStoredCategorySetNamesEveryCategoryEvenOneThatNoFoodHas)
{
    Foods().Categories.removeAll("Sauce");
    User().SetFoodGridFiltersActive("Fruit");
    OpenGrid();
    // The first press selects Fruit and the second clears it. Having no filter is stored as the
    // full list of names, not as an empty string, and Sauce is in it although it was taken out of
    // the catalogue's categories above.
    Browser().SetSingleCategoryFilterActive("Fruit");
    Browser().SetSingleCategoryFilterActive("Fruit");
    EXPECT_EQ(User().FoodGridFiltersActive(),
              "custom|favorites|Carbs|Fats|Protein|Dairy|Dessert|Drinks|Fruit|Misc.|Sauce|Snacks|Veggies|Hidden");
}

TEST_F(GridTilesTest, SearchFindsAHiddenFoodUnlessTheUserHasTheirOwnAndOutlastsASync)
{
    User().SetHiddenFoods({"applesauce"});
    OpenGrid();
    // The term matches in the middle of a name and in any case: PLESAU is found inside Applesauce,
    // although that food is hidden.
    Browser().UpdateSearch("PLESAU");
    EXPECT_EQ(ShownNames(), QStringList{"Applesauce"});

    // The user's own food of the same name takes the place of the hidden one. The count stays at 1
    // and only the ID tells which of the two is shown. The reload also has to keep the search
    // running.
    const CustomFoodPtr own = StoreFood("Applesauce", 60);
    Grid().ReloadFood();
    ASSERT_EQ(Browser().Tiles()->Count(), 1);
    EXPECT_EQ(Browser().Tiles()->At(0)->ID, own->ID());
}

TEST_F(GridTilesTest, ASearchThatWasEndedForTheUserComesBackOnceAndOneTheyEmptiedDoesNot)
{
    OpenGrid();
    Browser().UpdateSearch("BANAN ");
    // Ending the edit drops the search but remembers its term. The next call brings it back
    // trimmed and in lower case, so "BANAN " returns as "banan".
    Browser().EndSearchEdit();
    EXPECT_FALSE(Browser().IsSearching());
    Browser().PreventNativeCancelFromClearingText();
    EXPECT_EQ(Browser().SearchText(), "banan");
    EXPECT_TRUE(ShownNames().contains("Banana"));

    // The search has already come back once, so when it ends again two further calls leave the
    // browser without one.
    Browser().EndSearchEdit();
    Browser().PreventNativeCancelFromClearingText();
    Browser().PreventNativeCancelFromClearingText();
    EXPECT_FALSE(Browser().IsSearching());

    Browser().UpdateSearch("apple");
    // Emptying the field is the user's own choice and forgets the term, so there is nothing left
    // to bring back.
    Browser().ClearSearchField();
    Browser().PreventNativeCancelFromClearingText();
    EXPECT_FALSE(Browser().IsSearching());
}

TEST_F(GridTilesTest, AnIdleFoodIsOfferedUnderHiddenAndComesBackOnceEaten)
{
    const CustomFoodPtr food = StoreFood("Old Stew", 300);
    StoreFood("Old Soup", 100);
    PassTime(1);
    // Being taken out of the recent foods is what makes Old Stew idle. Old Soup stays among them
    // and serves as the comparison below.
    Logs().RemoveRecentFood(food->ID());
    OpenGrid();

    // The plain search finds nothing but knows of a hidden match. Taking up the offer moves to
    // Hidden and keeps the term, which is why only Old Stew is listed, without Water in front.
    Browser().UpdateSearch("old stew");
    EXPECT_EQ(ShownNames(), QStringList());
    ASSERT_TRUE(Browser().OffersHiddenFoods());
    Browser().ActivateViewHiddenFoods();
    EXPECT_EQ(ShownNames(), QStringList{"Old Stew"});
    EXPECT_EQ(Browser().SelectedCategory(), "Hidden");

    Browser().SetSingleCategoryFilterActive("custom");
    // Skips the two leading tiles. Eating the idle food puts it back into this list at once, in
    // its sorted place after Old Soup.
    EXPECT_EQ(ShownNames().mid(2), QStringList{"Old Soup"});
    Grid().EatFood(food, 1, "", false);
    EXPECT_EQ(ShownNames().mid(2), QStringList({"Old Soup", "Old Stew"}));
}

TEST_F(GridTilesTest, WarningsFollowWhatIsLeftWithoutRebuildingARow)
{
    // The third argument is the fat. All uses up the day's fat with 60 grams, which at 9 calories
    // each make its 540 calories. After that 0.1 grams is enough for a warning and 0.09 is not.
    StoreFood("Trace", 1, 0.09f);
    StoreFood("Tenth", 1, 0.1f);
    const CustomFoodPtr all = StoreFood("All", 540, 60);
    OpenGrid();
    EXPECT_EQ(WarningsOf("All"), 0);

    // Counts only what happens after the grid has opened. The warnings must reach the tiles
    // without the signal that announces a new set of rows.
    int rebuilds = 0;
    QObject::connect(Browser().Tiles(), &FoodTileModel::shownChanged, Scene(), [&] { ++rebuilds; });
    Grid().EatFood(all, 1, "", false);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(WarningsOf("All"), FoodTileModel::FatWarning);
    EXPECT_EQ(WarningsOf("Tenth"), FoodTileModel::FatWarning);
    EXPECT_EQ(WarningsOf("Trace"), 0);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(GridTilesTest, TheEditorChangesOnlyTheIdsThatItLists)
{
    // The editor has no row for the first id, so saving has to carry it over unchanged and in its
    // place.
    User().SetHiddenFoods({"not-listed", "applesauce"});
    OpenGrid();
    Toolbar::Instance->Push<FoodGridEditorWindow>()->Save(true);
    EXPECT_EQ(User().HiddenFoods(), QStringList({"not-listed", "applesauce"}));

    auto* editor = Toolbar::Instance->Push<FoodGridEditorWindow>();
    CheckModel(editor->Rows());
    StepFrames(2);
    // Toggle takes a row of the list as currently filtered. Row 0 is Quick Add at first, which
    // becomes hidden, and Applesauce after the second search, which becomes visible. A search for
    // "quick" lists no row at all.
    editor->Rows()->Toggle(0);
    editor->UpdateSearch("quick");
    EXPECT_EQ(editor->Rows()->rowCount(), 0);
    editor->UpdateSearch("PLESAU");
    editor->Rows()->Toggle(0);
    // Leaving with the back button saves the changes too, without a call to Save.
    Toolbar::Instance->BackPressed();

    EXPECT_EQ(User().HiddenFoods(), QStringList({"not-listed", "quick_tressin"}));
    EXPECT_TRUE(ShownNames().contains("Applesauce") && !ShownNames().contains("Quick Add"));
}

TEST_F(GridTilesTest, AnEmptyCategoryOrSearchSaysWhatWouldFillIt)
{
    OpenGrid();
    const auto empty = [] {
        return QStringList{Browser().EmptyPicture(), Browser().EmptyTitle(), Browser().EmptyText()}.join(" | ");
    };
    Browser().SetSingleCategoryFilterActive(FoodBrowser::FavoritesFilter);
    EXPECT_EQ(empty(), "star | No favorites yet | Open a food and tap its star to keep it here.");
    Browser().SetSingleCategoryFilterActive(FoodBrowser::CustomFilter);
    EXPECT_EQ(empty(), "fork-and-knife-with-plate | No foods here | "
                       "Meals that you make with Create Meal in the Day Log appear here.");
    Browser().SetSingleCategoryFilterActive(GridTiles::HiddenFilter);
    EXPECT_TRUE(Browser().IsHiddenShown());
    EXPECT_EQ(empty(), "fork-and-knife-with-plate | No foods here | "
                       "Foods that you hide with Edit Food Grid in the Menu appear here.");
    // The message belongs to the category and can be read even while tiles are shown: Fruit has
    // foods, yet its text is there.
    Browser().SetSingleCategoryFilterActive("Fruit");
    EXPECT_FALSE(Browser().IsHiddenShown());
    EXPECT_EQ(Browser().EmptyText(), "Try another category, or search by name.");

    // A search speaks for itself, even one that looks through the hidden foods.
    const CustomFoodPtr food = StoreFood("Old Stew", 300);
    PassTime(1);
    Logs().RemoveRecentFood(food->ID());
    Grid().ReloadFood();
    Browser().UpdateSearch("old stew");
    Browser().ActivateViewHiddenFoods();
    EXPECT_TRUE(Browser().IsHiddenShown());
    EXPECT_EQ(empty(),
              "magnifying-glass-tilted-left | No foods found | Press Enter to look for it in our food database.");
}

TEST_F(GridTilesTest, AnEntrysTileNamesAPortionBelowNinetenthsInFrontOfTheFood)
{
    const FoodPtr banana = Foods().FindBaseFoodByName("Banana");
    ASSERT_TRUE(banana);
    // Only 0.75, 0.5, 0.33 and 0.25 turn into fractions. The match is made before rounding, so
    // 0.333 reads "0.33" and not "1/3". From 0.9 upwards the name stands alone, even for a portion
    // of 2.
    for (const auto& [portion, name] : std::vector<std::pair<float, QString>>{{0.75f, "3/4 Banana"},
                                                                              {0.5f, "1/2 Banana"},
                                                                              {0.33f, "1/3 Banana"},
                                                                              {0.25f, "1/4 Banana"},
                                                                              {0.333f, "0.33 Banana"},
                                                                              {0.6f, "0.6 Banana"},
                                                                              {0.9f, "Banana"},
                                                                              {2, "Banana"}}) {
        const FoodTile tile(EatenFood(banana, portion, {}));
        EXPECT_EQ(tile.Name, name) << portion;
        EXPECT_EQ(tile.LowerName, name.toLower());
    }

    // A tile made from a food and not from an entry has no portion, so refreshing its text must
    // not add one.
    FoodTile plain(banana);
    plain.UpdateDisplay();
    EXPECT_EQ(plain.Name, "Banana");
}
