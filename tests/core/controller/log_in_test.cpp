/*
 * Sends logins through their signal to a test server and checks the path, the dialog, the device
 * token, the log and the requests. A login with credentials registers the device and yields a key,
 * which later logins send instead. restart() begins a new run on the same storage, which tells a
 * key that was stored from one held only in memory. The server's record of requests spans the
 * runs, and a new run has to be put online again before it can reach the server.
 */
#include <QDir>
#include <QDirIterator>

#include "core/app/resources.h"
#include "core/core_test.h"
#include "core/model/device/device_token.h"
#include "core/repository/device/i_device_repository.h"
#include "core/signals/log_in_signal.h"
#include "platform/storage/protected_storage.h"
#include "platform/xml/xml_element.h"
#include "support/own_keyring.h"

namespace oblanto {
namespace {

using enum PlainDialog::Kind;

struct LogInTest : CoreTest {
    LogInTest() { backend().accounts().add({user.userName, user.password, 1}); }

    // The wait ends as soon as no busy dialog is on top. A failed assertion leaves only this
    // helper, not the test that called it.
    void logIn(const User& as) {
        get<LogInSignal>()->dispatch(as);
        ASSERT_TRUE(waitUntil([&] { return !showsDialog(Busy); }));
    }

    void expectRefusal(DictionaryKey notice) {
        ASSERT_TRUE(showsDialog(Notice));
        EXPECT_EQ(dialog()->args.text, messageFor(notice));
        dialog()->close();
        EXPECT_EQ(path(), "/login/");
        EXPECT_FALSE(token().authorized);
    }

    // Looked up at each call, so it follows a restart. A test that compares across runs has to
    // copy the token first.
    DeviceToken& token() { return *get<DeviceToken>(); }

    // The name has a letter outside ASCII and the password has characters that XML reserves, so a
    // login succeeds only if both are encoded properly in the request.
    const User user{"åsa@oblanto.example", "<a&\"secret'>"};
};

TEST_F(LogInTest, CredentialsRegisterTheDeviceAndItsKeyServesFromThenOn) {
    setOnline(true);
    // With neither a key nor credentials the login stays where it is and sends nothing; the count
    // of two requests below includes no third one for it.
    logIn(User::createEmpty("start"));
    EXPECT_EQ(path(), "/login/");
    logIn(user);
    EXPECT_EQ(path(), "/start/");
    const DeviceToken registered = token();

    restart();
    setOnline(true);
    // A stored key goes ahead of the credentials, so these are not looked at and only the third
    // value, the destination, counts.
    logIn({"ignored", "ignored", "/inventory/"});

    EXPECT_EQ(path(), "/inventory/");
    EXPECT_TRUE(token().authorized);
    EXPECT_EQ(token().anonymousUuid, registered.anonymousUuid);
    const auto requests = server().requests(route::kLogIn);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(XmlElement::parse(requests[0].body).attribute("platform"), "iPad 2 WiFi");
    EXPECT_EQ(requests[1].body, "<data devicekey=\"" + registered.deviceKey.toUtf8() + "\"/>");
    // Goes through all files in the storage. Of the password only the letters are sought, as its
    // other characters would look different once escaped.
    for (QDirIterator files(storageFile({}), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QByteArray content = contentOf(files.next());
        EXPECT_FALSE(content.contains(registered.deviceKey.toUtf8()) || content.contains("secret"));
    }
}

TEST_F(LogInTest, EveryRefusalAndFailureHasItsNotice) {
    setOnline(true);
    logIn({user.userName, "wrong"});
    expectRefusal(DictionaryKeys::loginInvalidCredentials);

    // Uses up the one device that the account allows, so that even the right password is refused.
    ASSERT_TRUE(backend().accounts().registerDevice(user.userName));
    logIn(user);
    expectRefusal(DictionaryKeys::loginDeviceQuotaExceeded);

    // Broken XML, an empty body and a well-formed answer with an unknown status share one notice;
    // the log names the status.
    const std::pair<Reply, DictionaryKey> cases[] = {
        {{.body = QByteArray("<broken")}, DictionaryKeys::loginUnknownResponse},
        {{.body = QByteArray()}, DictionaryKeys::loginUnknownResponse},
        {{.body = QByteArray("<r status='newdevice'/>")}, DictionaryKeys::loginUnknownResponse},
        {Reply::error(500), DictionaryKeys::invocationError},
    };
    for (const auto& [reply, notice] : cases) {
        server().serve(route::kLogIn, reply);
        logIn(user);
        expectRefusal(notice);
    }
    EXPECT_TRUE(logText().contains("Unknown device status: newdevice"));

    server().deliver(route::kLogIn, {.stall = true});
    // Dispatched directly, because logIn() would wait for the end and the dialog has to be seen
    // before it. At 19 seconds the login is still busy, at 20 it has timed out.
    get<LogInSignal>()->dispatch(user);
    advance(19s);
    EXPECT_TRUE(showsDialog(Busy));
    advance(1s);
    expectRefusal(DictionaryKeys::invocationTimeout);
}

TEST_F(LogInTest, AKeyThatThePublisherHasForgottenIsDropped) {
    registerDevice();
    backend().accounts().forgetDevices();
    logIn(User::createEmpty());
    EXPECT_EQ(path(), "/login/");
    EXPECT_FALSE(dialog());

    // A stored key would be sent in place of these credentials, so getting in shows that the
    // forgotten one is gone.
    logIn(user);
    EXPECT_EQ(path(), "/start/");
}

TEST_F(LogInTest, OfflineOnlyAStoredKeyLetsTheUserIn) {
    // The run is still offline here and has no key, so the right credentials don't help.
    logIn(user);
    expectRefusal(DictionaryKeys::loginAborted);

    registerDevice();
    // registerDevice() goes online, so this has to come after it.
    setOnline(false);
    logIn(User::createEmpty("reader"));
    EXPECT_EQ(path(), "/start/");
    // registerDevice() had set this to true. The stored key opens the start page, but without the
    // server's word the device doesn't count as authorized.
    EXPECT_FALSE(token().authorized);
    EXPECT_TRUE(server().requests(route::kLogIn).empty());
}

TEST_F(LogInTest, CredentialsThatCannotBeStoredLastForTheRun) {
    keyring().setRefusesWrites(true);
    setOnline(true);
    logIn(user);
    // Reading again after the refused write must not replace the key in memory with the nothing
    // that was stored.
    get<IDeviceRepository>()->read();

    EXPECT_TRUE(backend().accounts().knowsDevice(token().deviceKey));
    EXPECT_TRUE(logText().contains("Failed to store the device credentials"));
    EXPECT_FALSE(logText().contains(token().deviceKey));
}

TEST_F(LogInTest, AKeyringLockedAtTheStartIsReadAgainBeforeALoginWithoutTheKey) {
    // The test needs a keyring that it can lock and unlock. Where this call returns true, nothing
    // more is done in this process.
    if (rerunOnOwnBus(environment().storageDirectory, withOwnKeyring())) {
        return;
    }
    useSystemStorage(*this);
    restart();
    setOnline(true);
    logIn(user);
    const DeviceToken registered = token();
    // The key has to be in the keyring before it is locked, or the later runs would have nothing
    // to find.
    ASSERT_TRUE(waitUntil([] { return ProtectedStorage::current().isStored("device"); }));

    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        lockOwnKeyring();
        useSystemStorage(*this);
        restart();
        // Unlocked only after the restart, so the read at the start meets a locked keyring and the
        // login has to read again.
        unlockOwnKeyring();
        setOnline(true);
        get<LogInSignal>()->dispatch(user);
        ASSERT_TRUE(waitUntil([&] { return token().authorized; }));
        EXPECT_EQ(token().deviceKey, registered.deviceKey);
        EXPECT_EQ(token().anonymousUuid, registered.anonymousUuid);
    }
    // Only a registration sends the user name. One in all three runs means that the later logins
    // used the stored key.
    const auto registrations = std::ranges::count_if(
        server().requests(route::kLogIn),
        [](const publisher::Request& request) { return request.body.contains("usr="); });
    EXPECT_EQ(registrations, 1);
}

TEST_F(LogInTest, WhileTheKeyringStaysLockedANewRegistrationLastsForTheRunAlone) {
    registerDevice();
    const QString first = token().deviceKey;
    keyring().setLocked(true);
    restart();
    setOnline(true);
    logIn(user);
    EXPECT_EQ(path(), "/start/");
    // The locked keyring hides the first key, so the credentials register the device once more.
    // That key can't be stored, and the next run finds the first one again.
    EXPECT_NE(token().deviceKey, first);
    EXPECT_TRUE(logText().contains("Failed to store the device credentials"));

    keyring().setLocked(false);
    restart();
    setOnline(true);
    logIn(User::createEmpty());
    EXPECT_TRUE(token().authorized);
    EXPECT_EQ(token().deviceKey, first);
}

TEST_F(LogInTest, AnEarlierInstallationsFileIsDeletedOnlyOnceItIsInTheKeyring) {
    // The key and the uuid are the first two lines without the space around them, "key" and
    // "uuid"; the third line is ignored.
    putFile(storageFile("device"), " key \r\nuuid\nmore");
    // First the keyring refuses and the file has to stay, as the only copy. Then it accepts and
    // the file goes. In the third run the values come from the keyring alone.
    for (const bool refused : {true, false, false}) {
        keyring().setRefusesWrites(refused);
        restart();
        get<IDeviceRepository>()->read();
        get<IDeviceRepository>()->read();
        settle();
        EXPECT_EQ(token().deviceKey + "," + token().anonymousUuid, "key,uuid");
        EXPECT_EQ(QFile::exists(storageFile("device")), refused);
    }
}

TEST_F(LogInTest, AnEarlierInstallationsFileThatCannotBeReadIsLeftAsItIs) {
    // A directory in the file's place exists but can't be read as a file. Nothing may reach the
    // keyring then, and it must not be removed.
    QDir().mkpath(storageFile("device"));
    get<IDeviceRepository>()->read();
    settle();
    EXPECT_EQ(token().deviceKey, "");
    EXPECT_FALSE(ProtectedStorage::current().read("device"));
    EXPECT_TRUE(QFile::exists(storageFile("device")));
    EXPECT_TRUE(logText().contains("Cannot read the device credentials of an earlier installation"));
}

}  // namespace
}  // namespace oblanto
