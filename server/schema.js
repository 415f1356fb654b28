// Every class and column of the backend. `start` adds whatever the database lacks and never drops anything.
//
// `access` says what a client may do with a class:
//   account     sign up; read, change and delete the own user only
//   private     create records, and read, change and delete the own ones
//   readOnly    read, even without a session
//   shared      read like readOnly, and create
//   createOnly  create, nothing else; `withoutSession` lets anyone do so
//   internal    nothing
// `mostBytes` bounds the JSON of a record that a client sends: 16 KB by default for createOnly and shared classes,
// 256 KB for the others. `unique` names the columns of which no two records may hold the same values; a create with the
// values of a stored record updates that record instead. Private classes with a "UniqueID" have
// ['Owner', 'UniqueID'] by default. The database holds to it, however many servers share it. `indexes` lists
// further indexes as lists of columns; every class with an "Owner" has one by owner (and "UniqueID").
// `startsAs` gives columns the values that a client's create gets, whatever it sends.
// A class with an "Owner" column gets the caller there. A record goes when a user that it points to (its "Owner", or
// any other pointer to a user) is deleted, except those that match `outlivesOwner`, and none can be given to a user
// who is gone.

const text = { type: 'String' };
const number = { type: 'Number' };
const bool = { type: 'Boolean' };
const date = { type: 'Date' };
const list = { type: 'Array' };
const file = { type: 'File' };
const user = { type: 'Pointer', targetClass: '_User' };

/** The keys of every record that also lives as a file on the device. */
const saveable = { UniqueID: text, LocalFilename: text, StoredServerID: text, LastSavedUTC: date };

const exercise = {
  ...saveable,
  DisplayName: text,
  Category: text,
  PriorityIcon: text,
  UseDistance: bool,
  UsesBodyWeight: bool,
  Group: text,
  BasicExercise: bool,
  Description: text,
};

const exerciseGoals = {
  GoalSets: number,
  GoalReps: number,
  GoalWeight: number,
  GoalDistance: number,
  GoalMinutes: number,
  GoalIntensity: number,
};

const food = {
  ...saveable,
  DisplayName: text,
  Calories: number,
  Fat: number,
  Carbs: number,
  Protein: number,
  Fiber: number,
  SugarAlcohol: number,
  ServingSizeWeight: number,
  ServingSizeVolume: number,
  ServingSizeLabelWeight: text,
  ServingSizeLabelVolume: text,
  PreferVolume: bool,
  Category: text,
  Icon: file,
  IconName: text,
  IsDeleted: bool,
  Zolvi: bool,
  Quandel: bool,
};

const customFood = {
  ...food,
  Owner: user,
  UPC: text,
  ID: text,
  ServingSize: number,
  ServingSizeType: text,
  UnhideDate: date,
};

export const classes = {
  _User: {
    access: 'account',
    fields: {
      username: text,
      password: text,
      email: text,

      Logins: number,
      DayCount: number,
      FirstDay: date,
      CreatedWith: text,
      DeviceID: text,
      LastLoginUsing: text,
      LastTouchedBy: text,
      LastUsedVersion: text,
      LastSeen: date,
      RateMeDate: date,
      ForceDataRefresh: bool,
      IsAppleAuthUser: bool,
      DebugUser: bool,

      // For each edition: the account was made with it, and it has not run yet.
      Zolvi: bool,
      Quandel: bool,
      Tressin: bool,
      Ildrun: bool,
      Vormack: bool,
      Virgin: bool,
      QuandelVirgin: bool,
      TressinVirgin: bool,
      IldrunVirgin: bool,
      VormackVirgin: bool,

      FullName: text,
      UserProfileIcon: text,
      ProgressStatus: text,
      VerifiedPhoneNumber: text,
      UserGoal: text,
      Height: number,
      CurrentWeightInLbs: number,
      StartWeightInLbs: number,
      GoalWeight: number,
      ExerciseMultiplier: number,
      WaterGoalCups: number,
      CurrentDayID: text,
      NutritionProfileData: text,
      UsesMetric: bool,
      UsesMLVolume: bool,
      UsesVormackImport: bool,
      UseHealthKit: bool,
      TwelveHourFormat: bool,
      CalendarFormat: text,
      DaylightSavings: text,
      TimerCountingDown: bool,
      NotificationFrequency: text,
      ReminderTime: number,
      MinimumWeightTime: number,
    },
  },

  FitnessLibrary: {
    access: 'private',
    // Lists of foods' ids: the favourites and the hidden, of thousands of foods.
    mostBytes: 1024 * 1024,
    fields: {
      ...saveable,
      Owner: user,
      Favorites: list,
      HiddenFoods: text,
      AllDeviceIDsAndModels: list,
      KeyPairs: list,
      LastPasswordReset: date,
      HideFoodOlderThanDays: number,
      SightAssistance: number,
      MacroColoringOnFoodGrid: bool,
      FastStartAlertDelayTime: number,
      IldrunSchedule: text,
      SavedNotifications: text,
      UTCTimeZoneOffset: number,
      UserGender: text,
      UserPronouns: text,
      ShareWeightWithFriends: bool,
      AllowEmailsFromOrbisk: bool,
      BloodSugarWasSet: bool,
      UseAutocorrectOnInput: bool,
      UsesNetCarbs: bool,
      UseV8FoodGrid: bool,
      TrackFiber: bool,
      SatMode: bool,
      UsesRollingBank: bool,
      BirthMonth: number,
      BirthYear: number,
      UserProfileIconFile: file,
    },
  },

  DayLog: {
    access: 'private',
    // A busy day with notes takes about 23 KB.
    mostBytes: 1024 * 1024,
    // The first day of a user (GetDay1Date) and a user's days between two dates.
    indexes: [['Owner', 'LogDate']],
    fields: {
      ...saveable,
      Owner: user,
      LogDate: date,
      Diet: text,
      SerializedFood: list,
      NutritionGoalID: text,
      NutritionProfileName: text,
      CalorieGoal: number,
      CarbPercent: number,
      FatPercent: number,
      ProteinPercent: number,
      HasPrompted: bool,
      BankRecord: number,
      BankReset: bool,
      LastSavedBy: text,
      WeightRecord: number,
      WaterDrankOz: number,
      VormackID: text,
      Notes: text,
      HealthKitCalories: number,
      UseHealthKit: bool,
      CaloriesBurned: number,
      Selfie: file,
    },
  },

  NutritionGoal: {
    access: 'private',
    fields: {
      ...saveable,
      Owner: user,
      DisplayName: text,
      CalorieGoal: number,
      CarbGoal: number,
      FatGoal: number,
      ProteinGoal: number,
      FiberGoal: number,
      ScheduledDays: text,
    },
  },

  FastLog: {
    access: 'private',
    fields: {
      ...saveable,
      Owner: user,
      StartDate: date,
      EndDate: date,
      GoalTime: date,
      StartWeight: number,
      EndWeight: number,
      WaterGlasses: number,
      SaltGrams: number,
      FastActive: bool,
      IsScheduled: bool,
      FastFavorite: bool,
      BeforeDate: text,
      AfterDate: text,
      BeforeSelfie: file,
      AfterSelfie: file,
      BeforeSelfieRotation: number,
      AfterSelfieRotation: number,
    },
  },

  // The exercise library is packed with the app; clients only read this class, so it cannot grow from a device.
  BaseExercise: { access: 'readOnly', fields: exercise },
  CustomExercise: {
    access: 'private',
    fields: { ...exercise, ...exerciseGoals, Owner: user, IsDeleted: bool },
  },
  ExerciseBlueprint: {
    access: 'private',
    fields: {
      ...exercise,
      ...exerciseGoals,
      Owner: user,
      MyBaseExerciseID: text,
      IncrementType: text,
      IncrementAmount: number,
      ExerciseOrderIndex: number,
    },
  },
  ExerciseInstance: {
    access: 'private',
    fields: {
      ...exercise,
      Owner: user,
      MyBaseExerciseID: text,
      MyBlueprintID: text,
      ExerciseOrderIndex: number,
      StartedInstanceDate: date,
      Time: number,
      Distance: number,
      Weight: number,
      Sets: number,
      Reps: list,
      CalsBurned: number,
      Intensity: number,
      Skipped: bool,
      OverrideCalories: bool,
    },
  },
  VormackBlueprint: { access: 'private', fields: { ...saveable, Owner: user, Name: text, ExerciseIDs: list } },
  ExerciseLog: {
    access: 'private',
    fields: {
      ...saveable,
      Owner: user,
      MyVormackBlueprintID: text,
      StartExerciseDate: date,
      ExerciseLogActive: bool,
      InstanceIDs: list,
      CurrentWeight: number,
      Notes: text,
      LogNumber: number,
      SelfieRotation: number,
      OriginalExerciseInstancesSaved: number,
      HasOverrideCaloriesBurned: bool,
      OverrideCalorieBurnedValue: number,
      SavedCaloriesBurned: number,
      Selfie: file,
    },
  },

  CustomFood: { access: 'private', fields: customFood },
  Meal: { access: 'private', fields: { ...customFood, FoodList: list, NumberOfServings: number } },
  BaseFood: { access: 'readOnly', fields: food },
  // "Verified" and "Disputed" count confirmations, which a new food has none of, and rank the search's hits.
  BrandedFood: {
    access: 'shared',
    startsAs: { Verified: 0, Disputed: 0 },
    fields: { ...food, Brand: text, Verified: number, Disputed: number },
  },
  NewBrandedFood: { access: 'createOnly', fields: customFood },

  // Mailed to the deployment's support address as it is created (src/support.js).
  SupportMessage: {
    access: 'private',
    mostBytes: 64 * 1024,
    fields: {
      ...saveable,
      Owner: user,
      ReturnEmail: text,
      MessageBody: text,
      AppID: text,
      Version: text,
      DeviceModelAndOS: text,
      Status: text,
      AssignedAgent: text,
      RespondingAgent: text,
    },
  },

  // Coaching: the user's side, the thread in both directions, feedback, and the coaches' public profiles. Only staff,
  // with the master key, assign coaches, write coach messages and verify numbers (src/coaching.js).
  UserCoachingProfile: {
    access: 'private',
    fields: {
      ...saveable,
      Owner: user,
      AssignedCoachID: text,
      Notes: text,
      NonScaleLongTermGoal: text,
      NonScaleShortTermGoal: text,
      FixBrokenTexts: bool,
      KnownDiabetic: bool,
      ShowAlert: bool,
      CoachingSignUpAnswers: text,
      CoachPhoneNumber: text,
      CountryID: text,
      UserProvidedPhoneNumber: text,
      VerifyingPhone: bool,
      SignUpSurveyAnswered: bool,
    },
  },
  CoachingMessage: {
    access: 'private',
    mostBytes: 64 * 1024,
    fields: {
      ...saveable,
      Owner: user,
      MessageBody: text,
      AppID: text,
      Version: text,
      SentByAgentID: text,
      AssignedToAgent: text,
      Status: text,
      AttachedImage: file,
      SeenByStaff: bool,
    },
  },
  CoachingFeedback: {
    access: 'private',
    mostBytes: 64 * 1024,
    fields: { ...saveable, Owner: user, Message: text, Status: text, SeenByStaff: bool },
  },
  CoachProfile: { access: 'readOnly', fields: { Name: text, CoachTitle: text, AboutMe: text, Introduction: text } },
  // The number that each account waits to have confirmed by a reply, and when it was last texted.
  PhoneVerification: { access: 'internal', fields: { Owner: user, Number: text, SentAt: date } },

  FairUseImage: { access: 'createOnly', fields: { Owner: user, DisplayName: text, Email: text, Image: file } },

  ErrorReport: {
    access: 'createOnly',
    withoutSession: true,
    mostBytes: 64 * 1024,
    fields: { Owner: user, Build: text, DeviceID: text, Username: text, Error: text, Message: text },
  },

  ActivityLog: {
    access: 'createOnly',
    outlivesOwner: { ActivityName: 'DeleteAccount' },
    fields: { Owner: user, ActivityName: text, ActivityTimestamp: date, Info: text },
  },

  AccountSignup: {
    access: 'createOnly',
    fields: { Owner: user, Email: text, Name: text, WelcomeMessageSent: bool, App: text, Device: text },
  },

  SearchRecord: { access: 'createOnly', withoutSession: true, fields: { SearchParam: text, App: text } },

  // "ImageOwner" may point to a food of any class, which no column can; it is kept as an undeclared key.
  ReportedImage: { access: 'createOnly', fields: { Owner: user, Image: file, UserNote: text, ExtraNote: text } },

  AppLink: {
    access: 'readOnly',
    fields: {
      ID: text,
      Icon: file,
      Title: text,
      IosLink: text,
      AndroidLink: text,
      AmazonLink: text,
      DietApp: bool,
      VormackApp: bool,
    },
  },

  DatabaseCheck: { access: 'readOnly', fields: {} },

  // Between two users: "Pending" (the owner asked the friend), "Friends", or "Blocked" (by the owner). Read and
  // written by the friend functions alone (src/friends.js). A pair of users has one at most, whichever way round,
  // which a unique index of the database holds to.
  Friendship: { access: 'internal', indexes: [['Friend']], fields: { Owner: user, Friend: user, Status: text } },

  // Who uploaded which file, so that an account's files can be deleted with it.
  UploadedFile: { access: 'internal', fields: { Owner: user, Name: text, Bytes: number } },
};

/** The largest record, as JSON, that the server takes from a client for a class that only takes or shares records. */
export const MOST_BYTES_TAKEN = 16 * 1024;
/**
 * The largest of a user's own records, unless the class says. The app's records are a few kilobytes (a meal of many
 * foods, a session's list of exercises); a record without a bound would let one user fill the memory of every server
 * that reads it.
 */
export const MOST_BYTES_KEPT = 256 * 1024;

/** The most bytes that a client's record of the class may hold as JSON. */
export function mostBytes(className) {
  const { access, mostBytes: declared } = classes[className];
  return declared ?? (['createOnly', 'shared'].includes(access) ? MOST_BYTES_TAKEN : MOST_BYTES_KEPT);
}

/** The class's columns that point to a user. */
export const userColumns = (className) =>
  Object.entries(classes[className].fields)
    .filter(([, { type, targetClass }]) => type === 'Pointer' && targetClass === '_User')
    .map(([name]) => name);
