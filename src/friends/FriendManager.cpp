/*
 * Asks named backend functions about the user's friends and turns their text replies into cards,
 * filed in `m_cards` under each card's address. Replies pass through `Call`, which reduces them to
 * a text or null: null is no readable answer, while the text "error" is a refusal. The list calls
 * drop the cards of the states they cover before they file the new ones; the single-friend calls
 * change a card only once the backend has agreed. A friend's foods and meals come by object
 * queries instead, which fill the lists in the card record by record.
 */
#include "friends/FriendManager.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseUser.h"
#include "base/Deployment.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/Waits.h"
#include "friends/FriendFoods.h"

namespace {

// Without a user this is an empty text, so `AddCard` then turns away only cards that have an empty
// address.
QString CurrentUsername()
{
    return FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
}

// Has the same bar-separated form as a line of the server's friend list, so that the official
// account can go through `AddCardBasedOnEntry` like any friend.
QString OfficialLine()
{
    const Deployment& deployment = Deployment::Current();
    return deployment.OfficialAccountID + '|' + deployment.OfficialAccountEmail + "|Kindora";
}

} // namespace

void FriendManager::Awake()
{
    ClaimInstance(Instance, this);
}

// Without a server the handler runs at once, before this returns; otherwise it runs when the reply
// comes. An empty reply, text that is not JSON and a `result` that is not a string all become
// null. The reply {"result":"error"} is not null: it reaches the handler as the text "error",
// which each handler has to test for itself.
void FriendManager::Call(const QString& function, const OrderedMap<QString, QString>& parameters,
                         std::function<void(Reply result)> handler)
{
    if (!Server::Instance)
        return handler(std::nullopt);
    Server::Parameters values;
    for (const auto& [name, value] : parameters)
        values.Set(name, value);
    Server::Instance->RunCustomFunction(function, values,
                                        {this, [function, handler](QString reply) {
                                             if (reply.isEmpty())
                                                 return handler(std::nullopt);
                                             // Text that does not parse becomes an empty JSON
                                             // value, so that the one check of `result` covers it
                                             // too. `result` may refer into `body`, which
                                             // therefore has to stay a named local until the text
                                             // is copied out.
                                             const Json body = ParseJson(reply.toUtf8()).value_or(Json());
                                             const Json& result = JsonMember(body, "result");
                                             if (!result.is_string()) {
                                                 Log::Debug(Log::Sync, function + " gave no result");
                                                 return handler(std::nullopt);
                                             }
                                             handler(QString::fromStdString(result.get<std::string>()));
                                         }});
}

// Without an account or a callback nothing is sent. Otherwise the callback runs also after a
// failed call, and then gets the request cards that were already held.
void FriendManager::FindRequests(FriendListDelegate callback)
{
    if (!FitnessUser::Instance || !FitnessUser::Instance->HasAccount())
        return;
    if (!callback) {
        Log::Error(Log::Sync, "Programming Error: You can't pass a null callback to friend requests.");
        return;
    }
    Call("GetFriendRequests", {{"email", CurrentUsername()}}, [this, callback](Reply result) {
        m_requestsFailed = !result;
        // A request that the server no longer lists was answered or withdrawn, also when the answer was lost.
        if (result)
            ForgetCardsIn({State::Pending, State::Sent});
        // Fields are separated by bars, so a reply without one files no card. Lines of two
        // characters or fewer, such as the blank one after a final line break, are passed over.
        if (result && result->size() > 2 && result->contains(u'|')) {
            for (const QString& line : result->split(u'\n')) {
                Log::Debug(Log::Sync, "Friend Request Entry is: " + line);
                if (line.size() > 2)
                    AddCard(std::make_shared<FriendCard>(line));
            }
        }
        // The cards are read back from the map and not from the reply, so that a request which
        // `AddCard` marked as blocked is left out.
        std::vector<FriendCardPtr> cards = GetCardsInState(State::Pending);
        std::ranges::move(GetCardsInState(State::Sent), std::back_inserter(cards));
        callback(std::move(cards));
    });
}

// The callback gets cards of every state, requests and blocked people included, so a caller that
// wants only friends has to sift them, as `FriendRows::Redraw` does.
void FriendManager::RefreshFriendList(FriendListDelegate callback)
{
    Call("GetAllFriends", {}, [this, callback](Reply result) {
        // Without an answer that can be read, the cards stay as they were.
        m_listFailed = !result;
        if (result)
            Log::Debug(Log::Sync, "JSON was: " + *result);
        // A refusal is no friend: it reads like an empty list. A friend whom the list leaves out has parted, also when
        // the answer to a parting here was lost.
        if (result && *result != "error") {
            // The old friends have to go before the new ones are filed: afterwards the two could
            // not be told apart by state.
            ForgetCardsIn({State::Friends});
            for (const QString& line : result->split(u'\n')) {
                if (line.size() > 2)
                    AddCardBasedOnEntry(line);
            }
        }
        // Runs on every path, so that the official account is offered even when the call failed.
        // It has to follow the forgetting above, which would drop its card again.
        AddCardBasedOnEntry(OfficialLine());
        callback(GetAllFriendCards());
    });
}

FriendManager::State FriendManager::GetRelationship(const QString& email) const
{
    const FriendCardPtr card = m_cards.Get(email.toLower().remove(u' '));
    return card ? card->State : State::None;
}

// An address that has a card in whatever state is refused at once, and the callback hears false
// before this returns. A success files no card here; the card for the request comes from a later
// `FindRequests`.
void FriendManager::SendFriendRequest(const QString& email, NetworkOperationResult resultCallback)
{
    const QString address = email.toLower().trimmed();
    if (m_cards.Contains(address)) {
        Log::Error(Log::Sync, "Programming Error: You are sending a friend request to a friend with an existing "
                              "relationship. Email is "
                                  + address);
        return resultCallback(false);
    }
    Log::Debug(Log::Sync, "Sending Friend Request to email of: " + address);
    const auto current = Server::CurrentUser();
    const QString user = current ? current->ObjectId() : QString();
    Call("SendFriendRequest", {{"user", user}, {"email", address}}, [resultCallback](Reply result) {
        if (!result)
            Log::Debug(Log::Sync, "Server result is Null");
        resultCallback(result && *result != "error");
    });
}

void FriendManager::UpdateFriendStatus(const FriendCardPtr& card, NetworkOperationResult callback)
{
    if (!card) {
        Log::Error(Log::Sync, "Friend Card was null!!");
        return;
    }
    // The handler holds the card itself, so the status lands in this object even if a refresh has
    // filed another under the address meanwhile.
    Call("GetFriendStatus", {{"FriendID", card->FriendID}}, [card, callback](Reply result) {
        if (!result)
            return;
        card->SetStatus(*result);
        callback(*result != "error");
    });
}

void FriendManager::ChangeRelation(const QString& function, const FriendCardPtr& card, std::function<void()> agreed,
                                   NetworkOperationResult callback)
{
    if (!card) {
        Log::Error(Log::Sync, "Friend Card was null!!");
        return;
    }
    OrderedMap<QString, QString> parameters{{"FriendID", card->FriendID}};
    // This name has to match the one that `RemoveFriend` passes, or the address is left out of the
    // call.
    if (function == "UnfriendUser")
        parameters.Set("FriendEmail", card->FriendEmail);
    // `agreed` runs before `callback`, so that the callback already finds the card in its new
    // state.
    Call(function, parameters, [agreed, callback](Reply result) {
        const bool success = result && *result != "error";
        if (success)
            agreed();
        callback(success);
    });
}

void FriendManager::ConfirmFriend(const FriendCardPtr& card, NetworkOperationResult callback)
{
    ChangeRelation(
        "AcceptFriendRequest", card, [this, card] { SetState(card, State::Friends); }, callback);
}

void FriendManager::BlockFriend(const FriendCardPtr& card, NetworkOperationResult callback)
{
    ChangeRelation(
        "BlockUser", card, [this, card] { SetState(card, State::Blocked); }, callback);
}

void FriendManager::SetState(const FriendCardPtr& card, State state)
{
    card->State = state;
    // A refresh may have filed a newer card under the address meanwhile, or bring one that it read before the
    // change: the answer holds for those too.
    if (const FriendCardPtr filed = m_cards.Get(card->FriendEmail))
        filed->State = state;
    // `AddCard` looks in this set and overrides the state of a card that comes later. The set is
    // held in memory only, and nothing takes an address out of it.
    if (state == State::Blocked)
        m_blockedHere.insert(card->FriendEmail);
}

// The card is dropped and not merely given another state, because `SendFriendRequest` refuses an
// address that still has a card.
void FriendManager::RemoveFriend(const FriendCardPtr& card, NetworkOperationResult callback)
{
    ChangeRelation(
        "UnfriendUser", card, [this, card] { m_cards.Remove(card->FriendEmail); }, callback);
}

std::vector<FriendCardPtr> FriendManager::GetAllFriendCards() const
{
    std::vector<FriendCardPtr> cards;
    for (const auto& [email, card] : m_cards)
        cards.push_back(card);
    Log::Debug(Log::Sync, "There are " + QString::number(cards.size()) + " friend cards here!");
    return cards;
}

std::vector<FriendCardPtr> FriendManager::GetCardsInState(State state) const
{
    std::vector<FriendCardPtr> cards;
    for (const auto& [email, card] : m_cards) {
        if (card->State == state)
            cards.push_back(card);
    }
    return cards;
}

void FriendManager::AddCard(const FriendCardPtr& card)
{
    if (!card || card->FriendEmail == CurrentUsername())
        return;
    // This has to come before the card is filed, so that a blocked address does not enter the map
    // as a friend or a request, whatever the server's line says.
    if (m_blockedHere.contains(card->FriendEmail))
        card->State = State::Blocked;
    Log::Debug(Log::Sync, "Adding '" + card->FriendEmail + "' with state of " + FriendCard::StateName(card->State));
    // A card already filed there is replaced, not merged: what was loaded into the old object
    // stays with it and with whoever still holds it.
    m_cards.Set(card->FriendEmail, card);
}

void FriendManager::ForgetCardsIn(std::initializer_list<State> states)
{
    // The addresses are gathered first, because removing cards while the loop walks the map could
    // upset the loop.
    QStringList forgotten;
    for (const auto& [email, card] : m_cards) {
        if (std::ranges::find(states, card->State) != states.end())
            forgotten.append(email);
    }
    for (const QString& email : forgotten)
        m_cards.Remove(email);
}

void FriendManager::AddCardBasedOnEntry(const QString& entry)
{
    auto card = std::make_shared<FriendCard>(entry);
    // Set before `AddCard`, which may change it to blocked; set afterwards, it would undo the
    // block.
    card->State = State::Friends;
    if (!card->FriendEmail.isEmpty())
        AddCard(card);
    UpdateFriendStatus(card);
}

void FriendManager::UpdateFoodList(const FriendCardPtr& card, FriendDelegate callback)
{
    if (!callback)
        return;
    if (!card)
        return callback(nullptr);
    LoadFoods(card, callback);
}

namespace {

/// A food list on its way into a card: each count is 1 until its query has answered, and then the number of records
/// still to arrive.
struct FoodListLoad {
    FriendCardPtr card;
    FriendManager::FriendDelegate callback;
    // Starting at 1 keeps the load open while a query is still out. With 0, foods that arrive
    // first would end it before the meals were asked for.
    int foods = 1;
    int meals = 1;
    // Lets the callback run only once. If the last registration answers inside the loop, the load
    // ends there, and the check after the loop then finds it ended.
    bool ended = false;

    void EndWhenComplete()
    {
        if (!ended && foods <= 0 && meals <= 0) {
            ended = true;
            callback(card);
        }
    }
};

/// Finds the owner's records of the class and registers one `Record` for each, which fills it from the backend.
template <class Record>
void LoadOwned(QObject* receiver, const std::shared_ptr<FoodListLoad>& load, const QString& className,
               int FoodListLoad::*count, std::vector<std::shared_ptr<Record>>& list)
{
    const auto owner = ParseObject::CreateWithoutData<ParseObject>("_User", load->card->FriendID);
    Server::Instance->FindObjectByField(
        className, "Owner", owner,
        {receiver, [receiver, load, className, count, &list](QStringList ids, bool) {
             (*load).*count = int(ids.size());
             Log::Debug(Log::Sync, "SUCCESS: YOUR FRIEND " + load->card->FriendEmail + " HAS "
                                       + QString::number(ids.size()) + (className == "Meal" ? " Meals." : " foods."));
             // The count already holds the full number here, so an early answer cannot end the
             // load while others wait. With three ids it goes from 1 to 3, then 2, 1 and 0.
             for (const QString& id : ids) {
                 auto record = std::make_shared<Record>();
                 record->SetServerID(id);
                 record->Register({receiver, [load, count, &list](RecordPtr registered, bool failed) {
                                       if (auto found = std::dynamic_pointer_cast<Record>(registered); found && !failed)
                                           list.push_back(found);
                                       // Counted down for a failed record too, which is only left
                                       // out of the list; otherwise the load would never end.
                                       --((*load).*count);
                                       load->EndWhenComplete();
                                   }});
             }
             // Needed when there are no ids, since then no registration checks for the end.
             load->EndWhenComplete();
         }});
}

} // namespace

// The card and the callback are taken by value, because the routine goes on after its caller has
// returned. Giving both lists a value at the start also marks the card as being loaded:
// `SetCardInformation` asks only for a card without `CustomFoods`.
Routine FriendManager::LoadFoods(FriendCardPtr card, FriendDelegate callback)
{
    Log::Debug(Log::Sync, "CALLING UPDATE FOOD LIST!!!");
    // The lists live as long as the card, which the load holds.
    card->CustomFoods.emplace();
    card->Meals.emplace();
    const auto load = std::make_shared<FoodListLoad>(card, callback);
    if (!Server::Instance) {
        load->foods = load->meals = 0;
        co_return load->EndWhenComplete();
    }
    LoadOwned<FriendFood>(this, load, "CustomFood", &FoodListLoad::foods, *card->CustomFoods);
    co_await NextFrameSoon();
    // The server may have gone during the wait, so it is looked up again. Only the meals are given
    // up then; the foods still count down and end the load.
    if (!Server::Instance) {
        load->meals = 0;
        co_return load->EndWhenComplete();
    }
    LoadOwned<FriendMeal>(this, load, "Meal", &FoodListLoad::meals, *card->Meals);
}
