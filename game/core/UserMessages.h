/*
 * Gathers the game's messages as constants in one struct. Each is a view of a string literal, so
 * it stays valid for the whole run, and its size() counts UTF-8 bytes, where a Persian letter
 * takes two. Some texts quote prizes, limits or waiting times; these are plain letters and digits
 * that follow no setting, so a changed rule needs its text changed as well.
 */
#pragma once

#include <string_view>

namespace game {

// Every Persian text the player reads in a popup or as a prize caption. The letters are
// exactly those of the original texts: some use Arabic yeh (U+064A), some Persian yeh
// (U+06CC), a few both, and numbers are ASCII digits. Never retype or "normalise" them.
// clang-format off
struct UserMessages {
    // Says that the wrong value has already been replaced by the new one, so it fits only once the
    // correction is made.
    static constexpr std::string_view WRONG_PLUVO_BOX_VALUE = "مقدار کنونی جعبه پیوژ اشتباه است! مقدار جدید جایگزین شد!";
    static constexpr std::string_view DISCONNECTED_FROM_INTERNET = "به اینترنت متصل نیستید! لطفا ابتدا به اینترنت متصل شوید.";
    static constexpr std::string_view ARE_U_SURE_TO_DELETE = "آیا از حذف این مورد اطمینان دارید؟";
    // The line break parts the request for the friend's ID from "your ID:", and the text ends at
    // that colon, leaving room for the player's own ID after it.
    static constexpr std::string_view ENTER_YOUR_FRIEND_UUID = "آیدی دوست خود را وارد کنید. \n آیدی شما:";
    static constexpr std::string_view WRONG_PHONE_NUM = "شماره تلفن وارد شده نادرست است!";
    static constexpr std::string_view WRONG_VERIFICATION_CODE = "کد تائیدیه اشتباه است!";
    // The name says KEY, but the player reads "diamond"; GRANTED_KEY_FOR_EXCHANGE uses the same
    // word.
    static constexpr std::string_view NOT_ENOUGH_KEY = "به اندازه کافی الماس ندارید!";
    // GOLD here and COIN in the two DOESNT_HAVE texts are one word to the player, the one also
    // used for the PLUVO box.
    static constexpr std::string_view NOT_ENOUGH_GOLD = "به اندازه کافی پیوژ ندارید!";
    static constexpr std::string_view SURE_TO_ENTER_THIS_ARENA = "آیا از ورود به این آرنا مطمئین هستید؟";
    static constexpr std::string_view FAILED_FINDING_OPPONENT = "کسی یافت نشد. دوباره امتحام کنید.";
    static constexpr std::string_view PLEASE_WAIT = "در حال انجام عملیات قبلی! لطفا شکیبا باشید...";
    static constexpr std::string_view CLICK_TO_GET_PRIZE = "درود! پنج کلمه پیدا شد!";
    // Despite the 10 in the name, the text promises the prize for five extra words, the same count
    // that CLICK_TO_GET_PRIZE announces.
    static constexpr std::string_view FIND_10_EXTRA_WORD_TO_GET_PRIZE = "با پیدا کردن پنج کلمه اضافه پیوژ بگیرید!";
    static constexpr std::string_view LOCKED_SEASON = "این فصل قفل است. ابتدا باید فصل قبلی را تمام کنید.";
    static constexpr std::string_view LOCKED_LEVEL = "این مرحله قفل است. ابتدا باید مرحله قبلی را تمام کنید.";
    static constexpr std::string_view TECHNICAL_PROBLEM = "مشکلی در اتصال پیش آمد. لطفا این مشکل را با بخش پشتیبانی در میان بگذارید.";
    static constexpr std::string_view YOU_OWNED_ITEM_BEFORE = "این مورد هم اکنون برای شما فعال است.";
    static constexpr std::string_view LUCKY_SPIN_YOU_HAVE_ONE_CHANCE_PER_24_HOUR = "در هر شبانه روز یکبار مجاز به چرخاندن گردونه شانس هستید!";
    // Asks for a new sign-up and sends the player to support if this keeps happening;
    // NOT_AUTHORIZED asks for the same step without the support advice.
    static constexpr std::string_view AUTHENTICATION_FAILED_SHOULD_TRY_AGAIN = "به دلایلی مجبوریم دوباره فرآیند ثبت نام رو انجام بدیم. در صورت تکرار این مورد، با پشتیبانی ما تماس بگیرید تا زود مشکل رو حل کنیم.";
    // Ends in a question, so it needs a popup that can take a refusal; LOCKED_LEVEL only informs.
    static constexpr std::string_view YOU_PASSED_THIS_LEVEL_BEFORE = "قبلا این مرحله را رد کرده اید! آیا دوباره میخواهید این مرحله رو بازی کنید؟";
    static constexpr std::string_view U_SURE_TO_LEAVE_GAME = "آیا از خروج اطمینان دارید؟";
    static constexpr std::string_view NOTHING_FOUND = "هیچ موردی یافت نشد!";
    static constexpr std::string_view NOT_ENOUGH_FEE = "موجودی شما کافی نیست!";
    static constexpr std::string_view DONT_HAVE_ACCESS = "به این بخش دسترسی ندارید!";
    static constexpr std::string_view TIME_OUT = "خیلی طول کشید! دوباره امتحان کنید.";
    // The text tells the player to update the game, so it suits content the server does not hold
    // rather than a passing outage.
    static constexpr std::string_view THIS_RESOURCE_IN_SERVER_IS_NOT_AVAILABLE_NOW = "منابع در سرور موجود نیست. لطفا بازی را آپدیت کنید.";
    static constexpr std::string_view WRONG_FIELDS_SENT = "لطفا فیلد ها را به درستی ارسال کنید.";
    static constexpr std::string_view UPDATE_REQUIRED = "برای بهره وری بهتر از بازی، لطفا بازی را آپدیت کنید.";
    static constexpr std::string_view NOT_AUTHORIZED = "شما شناسایی نشدید. می بایست دوباره ثبت نام کنید.";
    static constexpr std::string_view PRIZE_FOR_OFFLINE_LEVEL = "هدیه گذراندن یک مرحله آفلاین";
    static constexpr std::string_view LEVEL_UP = "درجه شما ارتقاء پیدا کرد";
    static constexpr std::string_view THERE_IS_A_PROBLEM_TRY_AGAIN_LATER = "مشکلی پیش آمد. لطفا دوباره امتحان کنید.";
    static constexpr std::string_view COIN_PRIZE_FOR_DOING_THIS_QUEST = "هدیه شما برای انجام این ماموریت";
    // A clause without a subject, "was granted to you for doing this quest", so it reads right
    // only beside the name of what was granted.
    static constexpr std::string_view HONORNAME_PRIZE_FOR_GLORY_HALL = "بخاطر انجام این ماموریت به شما تعلق گرفت";
    // Names the server as the slow side, where TIME_OUT says only that something took too long.
    static constexpr std::string_view CONNECTION_TIMEOUT = "دسترسی به سرور بیشتر از حد طول کشیده. دوباره امتحان کنید.";
    static constexpr std::string_view OTHER_PLAYER_LEAVE = "بازیکن مقابل بازی را ترک کرد. لطفا بازی دیگری را امتحان کنید.";
    static constexpr std::string_view PRIZE_FOR_CHECKPOINT = "هدیه شما برای رسیدن به نقطه امن";
    static constexpr std::string_view PRIZE_FOR_ARENA_ROYAL_PRIZE = "هدیه شما برای بردن تمامی دست های آرنا";
    // The 8 is part of the text, so a new prize per won hand has to be written here too.
    static constexpr std::string_view PRIZE_FOR_ARENA_EACH_LEVEL_PRIZE = "هدیه شما به ازای برد هر دست (8 پیوژ به ازای هر دست)";
    static constexpr std::string_view BAD_REQUEST = "حتما مشکلی در کار بوده! لطفا بعدا دوباره امتحان کنید. یا با پشتیبانی در میان بگذارید.";
    static constexpr std::string_view PRIZE_FOR_LUCKY_SPIN = "هدیه شما برای گردونه شانس";
    static constexpr std::string_view ENTER_YOUR_NICKNAME = "نام خود را وارد کنید.";
    static constexpr std::string_view PRIZE_FOR_PLUVO_BOX = "هدیه شما برای باز کردن جعبه پیوژ";
    static constexpr std::string_view DOESNT_HAVE_COIN_FOR_MORE_EXCHANGE = "برای تعویض تعداد بیشتر، پیوژ ندارید.";
    // Speaks of values below zero, while VALUE_CANNOT_BE_ZERO refuses zero itself; a check that
    // allows zero needs only this one.
    static constexpr std::string_view VALUE_CANNOT_GET_NEGATIVE = "مقدار، کمتر از صفر نمیشود.";
    static constexpr std::string_view VALUE_CANNOT_BE_ZERO = "انجام این عملیات با مقدار صفر ممکن نیست.";
    static constexpr std::string_view GRANTED_KEY_FOR_EXCHANGE = "حاصل از معاوضه پیوژ با الماس";
    static constexpr std::string_view PRIZE_FOR_EXTRA_WORDS = "هدیه شما برای پیدا کردن کلمات اضافه";
    static constexpr std::string_view YOUREBANNED = "اکانت شما به دلایلی به حالت تعلیق درآمده است. لطفا برای حل این موضوع با پشتیبانی تماس بگیرید.";
    static constexpr std::string_view YOUR_MESSAGE_HAS_BEEN_SUBMITTED = "پیام شما با موفقیت ثبت شد. ممنون از همراهی شما.";
    // Opens with the same question as U_SURE_TO_LEAVE_GAME and adds that leaving an online game
    // before its end counts as a loss, so the two cannot be swapped.
    static constexpr std::string_view ARE_U_SURE_TO_LEAVE_ONLINE_GAME = "آیا از خروج اطمینان دارید؟ خروج قبل از اتمام بازی آنلاین به منزله باخت برای شما تلقی می شود.";
    static constexpr std::string_view NO_AD_IS_FOUND = "هیچ تبلیغی یافت نشد.";
    static constexpr std::string_view U_DIDNT_WATCH_AD_COMPLETELY = "تبلیغ به طور کامل مشاهده نشد!";
    static constexpr std::string_view PRIZE_FOR_WATCHING_AD = "هدیه شما برای مشاهده تبلیغ!";
    // The limit of 2 is worded for this section of the game, not for all ads of the day.
    static constexpr std::string_view YOU_ONLY_ALLOW_TO_WATCH_2_ADS_EACH_DAY = "فقط مجاز به مشاهده 2 تبلیغ در روز برای این بخش هستید.";
    static constexpr std::string_view DOESNT_HAVE_ENOUGH_COIN_FOR_DOING_THIS = "به اندازه کافی پیوژ برای انجام این کار ندارید.";
    static constexpr std::string_view ENTER_YOUR_REPRESENTER_CODE = "لطفا کد معرف خود را وارد کنید.";
    static constexpr std::string_view VALUE_CANNOT_BE_NULL = "مقدار نمی تواند خالی باشد";
    // Lists three possible causes in one text: a wrong referrer code, a code entered before, or a
    // fault in the system. It therefore fits a failure whose exact cause is not known.
    static constexpr std::string_view PROBLEM_IN_INVITATION = "به یکی از این دلایل خطا رخ داد. 1. کد معرف وارد شده اشتباه است. 2. قبلا کد معرف خود را وارد کرده اید 3.در سیستم مشکلی بوجود آمده است";
    // Speaks of two gifts: the player's own, without an amount, and the referrer's, with 90
    // written out, so that number must follow the referrer's prize.
    static constexpr std::string_view FOR_INVITATION = "هدیه شما برای ثبت کد معرف خود! 90 پیوژ هم به معرف شما تعلق گرفت";
    static constexpr std::string_view YOU_USE_INVITATION_BEFORE = "فقط یکبار مجاز به ثبت کد معرف هستید";
    // Written with Arabic yeh, so a search for the same words typed with Persian yeh finds
    // nothing.
    static constexpr std::string_view YOU_ONLY_ALLOWED_TO_USE_THIS_ONCE = "قبلا اين کار را انجام داده ايد. هديه اين کار فقط براي بار اول تعلق ميگيرد";
    static constexpr std::string_view PRIZE_FOR_JOINING_TELEGRAM = "هدیه شما بابت عضویت در کانال تلگرام بازی.";
    static constexpr std::string_view PRIZE_FOR_JOINING_INSTAGRAM = "هدیه شما بابت عضویت در صفحه اینستاگرام بازی.";
    static constexpr std::string_view PRIZE_FOR_JOINING_RUBIKA = "هدیه شما بابت عضویت در صفحه روبیکا بازی.";
    static constexpr std::string_view PROBLEM_IN_SOCIAL_MEDIA = "به یکی از این دلایل خطا رخ داد. 1. قبلا در این شبکه اجتماعی عضو شده اید. 2. در سیستم مشکلی بوجود آمده است";
    // Counts the wait of about 1 minute from the first request, not from the latest try.
    static constexpr std::string_view IS_SAME_TRY_AGAIN_LATER = "برای درخواست بازی آنلاین میبایست حدود 1 دقیقه از زمان اولین درخواست صبر کنید و بعد دوباره امتحان کنید.";
    static constexpr std::string_view YOU_HAVE_NO_PROFILE_TRY_MAKING_NEW_ONE = "هيچ حساب کاربري فعالي نداريد! يک حساب جديد بسازيد.";
    static constexpr std::string_view Username = "نام کاربري";
    // The name says nickname, but the text uses the same term as Username, so the player sees one
    // word for both.
    static constexpr std::string_view NICKNAME_SUCCESSFULLY_CHANGED = "نام کاربري با موفقيت تغيير يافت";
    static constexpr std::string_view SERVER_ERROR = "مشکلي در سرور رخ داد. لطفا بعدا دوباره امتحامن کنيد";
    static constexpr std::string_view FOR_UPDATING_GAME = "هدیه بخاطر اينکه بازي رو آپديت کردي";
    static constexpr std::string_view ARE_YOU_SURE_TO_BUY_THIS_ITEM = "آيا از خريد اين مورد اطمينان داريد؟";
    static constexpr std::string_view YOUR_ABUSE_REPORT_HAS_BEEN_SUBMITED = "گزارش تخلف با موفقيت ثبت شد!ممنون از شما! در اسرع وقت پيگيري ميکنيم!";
    // States the penalties for chat abuse: a month without chat the first time, referral to the
    // judicial authorities on repetition. It is one long string without line breaks, so whatever
    // shows it has to wrap it.
    static constexpr std::string_view ARENA_3_CHAT_AGREEMENT = "کاربر گرامی در صورت مشاهده هرگونه تخلف و رعایت نکردن شئونات و استفاده از الفاظ ناشایست در خصوص چت از طریق کلیک بر روی گزارش تخلف با ما در ارتباط باشید  تخلف کاربر برای بار اول یک ماه محرومیت از چت در بازی آنلاین و در صورت تکرار معرفی به مراجع قضائی را به دنبال دارد";
    static constexpr std::string_view THIS_LEVEL_IS_FOR_NEXT_UPDATE_WAIT_PLEASE = "برای بازی کردن این مرحله منتظر آپدیت بعدیمون باشین";
    // Holds both letters: Persian yeh up to the first full stop, Arabic yeh after it.
    static constexpr std::string_view MAKING_SUDOKU_LEVELS_PLEASE_WAIT = "در حال ساخت مراحل سودوکو که فقط برای یکبار اتفاق میوفته. لطفا يه مقداري صبر کن تا اين مراحل رو به خوبي بسازيم برات.";
    static constexpr std::string_view ORDERING_SUDOKU_LEVELS_PLEASE_WAIT = "در حال چینش ترتیب مراحل سودوکو که فقط برای یکبار اتفاق میوفته";
    // Speaks of "this version", so it is true only for the release that brings Sudoku to the
    // offline section.
    static constexpr std::string_view SUDOKU_IS_ADDED = "توي اين ورژن بازي سودوکو به قسمت آفلاين اضافه شد!";
};
// clang-format on

}  // namespace game
