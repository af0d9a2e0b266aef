/*
 * Gives features that log the same thing one spelling for it, with event names first and parameter
 * keys after them.
 */
#pragma once

// Names of the analytics events and parameters that several features share.
namespace pg::backend::analytics {

// Client::LogEvent sends a name just as it is spelled here, so changing a string starts a
// different event.
inline constexpr char kSignUp[] = "sign_up";
inline constexpr char kEarnCurrency[] = "earn_currency";
inline constexpr char kSpendCurrency[] = "spend_currency";
inline constexpr char kLevelUp[] = "level_up";
inline constexpr char kLevelStart[] = "level_start";
inline constexpr char kLevelEnd[] = "level_end";
inline constexpr char kSelectContent[] = "select_content";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialComplete[] = "tutorial_complete";

// Keys for the parameters of an event, not events in themselves.
inline constexpr char kMethod[] = "method";
inline constexpr char kCurrencyName[] = "currency_name";
inline constexpr char kValue[] = "value";
inline constexpr char kLevel[] = "level";
inline constexpr char kLevelName[] = "level_name";
inline constexpr char kContentType[] = "content_type";
inline constexpr char kItemId[] = "item_id";
inline constexpr char kItemName[] = "item_name";
inline constexpr char kSuccess[] = "success";

}  // namespace pg::backend::analytics
