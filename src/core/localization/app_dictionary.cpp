/*
 * Fills the message table with the app's Swedish texts, with one `map` call for each key. The
 * texts are fixed, apart from the login information, which includes the subscription address from
 * the app config. It is put together while the dictionary is constructed, so a later change to the
 * config doesn't reach it.
 */
#include "core/localization/app_dictionary.h"

#include "core/app/app_config.h"

namespace oblanto {
namespace {

// The privacy policy link sits inside an HTML comment, so it isn't rendered. The address goes in
// without escaping and must therefore be valid as HTML text.
QString subscriptionInfo() {
    return "Läs mer om våra erbjudanden på " + AppConfig::current().subscriptionPageUri +
           ".<br/>Genom att logga in i appen ger du ditt godkännande till insamling av statistik. "
           "All statistik är anonym och är på inget sätt kopplad till dig som användare "
           "<!-- <a href=\"event:viewPrivacyPolicy\">Läs mer</a> -->";
}

}  // namespace

void AppDictionary::initialize() {
    using Key = DictionaryKeys;
    map(Key::yes, "Ja");
    map(Key::no, "Nej");
    map(Key::loading, "laddar...");
    map(Key::invocationError, "Ett fel uppstod. Försök igen lite senare.");
    map(Key::invocationTimeout, "Försök igen lite senare.");
    map(Key::loginUser, "E-POSTADRESS");
    map(Key::loginPwd, "LÖSENORD");
    map(Key::loginInvalidCredentials, "Felaktig e-postadress eller lösenord");
    map(Key::loginDeviceQuotaExceeded, "Du kan inte ansluta fler enheter till ditt konto");
    map(Key::loginDeviceUnknown, "Okänd enhet");
    map(Key::loginUnknownResponse, "Ett okänt fel uppstod");
    map(Key::loginSubscribtionInfo, subscriptionInfo());
    map(Key::loginAborted,
        "Det går inte att logga in just nu. Se till att enheten är online och försök igen");
    // Adjacent literals are joined with nothing between them, so each piece except the last has to
    // end with its own space.
    map(Key::startNoAvailableItems,
        "Det finns inga tillgängliga tidningar. Ditt abonemang kan ha gått ut, eller finns ännu inga "
        "publikationer publicerade under din abonnemangsperiod");
    // Has to stay a yes-or-no question: `RequestPublicationCommand` shows it in a confirm dialog
    // and goes to the inventory on a yes.
    map(Key::downloadOutOfStorage,
        "Det finns inte tillräckligt med lagringsutrymme för att kunna slutföra nedladdningen. Vill du "
        "frigöra utrymme?");
    map(Key::searchTimeout,
        "Inget sökresultat returnerades inom tidsgränsen. Prova en annan sökning eller försök igen lite "
        "senare.");
    map(Key::searchFailed,
        "Sökningen kunde inte genomföras. Prova en annan sökning eller försök igen lite senare.");
    map(Key::searchAllPublications, "Sök i tillgängliga publikationer");
    map(Key::searchCurrentPublication, "Sök i aktuell publikation");
    map(Key::searchNoHits, "Inga träffar");
    map(Key::filterDownloadedOnly, "Endast nedladdade");
    map(Key::thumbNavigationContent, "INNEHÅLL");
    map(Key::newsInvocationError, "Kan inte ladda nyhetslistan från servern. Försök igen lite senare!");
    map(Key::inventoryLongOperation,
        "Vill du göra en uppdatering av tillgängliga publikationer? En uppdatering kan ta flera minuter.");
    map(Key::inventoryDeleteSelected, "Markera de publikationer du vill radera");
    map(Key::inventoryFilterStart, "Visa från");
    map(Key::inventoryFilterEnd, "Till datum");
    // Also a question, where a yes downloads the issue again and a no only refreshes the list.
    map(Key::bundleIsMissing, "Det går inte att öppna tidningen. Vill du ladda ned den på nytt?");
    // `DownloadBundleCommand` shows this only if its dialog is still up when the download fails.
    map(Key::bundleFailedDownload,
        "Det gick inte att ladda ner publikationen. Försök gärna igen lite senare");
    map(Key::bundleFailedOpen, "Det gick inte att öppna publikationen. Försök att ladda ner den igen.");
}

}  // namespace oblanto
