import QtQuick
import QtWebEngine

// One page that cannot leave. The default profile is off the record, and cancels every download.
WebEngineView {
    property real pageScale: 1
    property string vetoedAddress
    signal vetoed

    // While an address is being loaded, its server may redirect.
    property bool arriving: false
    readonly property string vetoMark: "vetoed "

    function showHtml(html: string) {
        arriving = false
        // Without an address of its own, a page would be lost to its first relative link.
        loadHtml(html, "https://page.invalid/")
    }

    function showUrl(address: string) {
        arriving = true
        url = address
    }

    function report(address) {
        vetoedAddress = address
        vetoed()
    }

    function isAllowed(request) {
        if (!request.isMainFrame) {
            return true
        }
        return request.navigationType === WebEngineNavigationRequest.TypedNavigation
            || (arriving && request.navigationType === WebEngineNavigationRequest.RedirectNavigation)
    }

    function dismiss(dialog) {
        dialog.accepted = true
        dialog.dialogReject()
    }

    zoomFactor: pageScale
    // Nothing flashes before a dark page has loaded.
    backgroundColor: "transparent"

    settings.localContentCanAccessFileUrls: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    settings.navigateOnDropEnabled: false
    settings.errorPageEnabled: false
    // Like the app's own lists.
    settings.showScrollBars: false

    // The engine doesn't ask about mail addresses, blank pages and broken links. So the first veto is inside the
    // page, in a world that the page's own scripts cannot reach.
    Component.onCompleted: userScripts.collection = [{
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.ApplicationWorld,
        sourceCode: `navigation.addEventListener("navigate", event => {
            if (!event.destination.sameDocument) {
                event.preventDefault()
                console.info("${vetoMark}" + event.destination.url)
            }
        })`
    }]
    onJavaScriptConsoleMessage: (level, message) => {
        if (message.startsWith(vetoMark)) {
            report(message.slice(vetoMark.length))
        }
    }

    onNavigationRequested: request => {
        if (!isAllowed(request)) {
            request.reject()
            report(request.url)
        }
    }
    onLoadingChanged: arriving = arriving && loading
    onNewWindowRequested: request => report(request.requestedUrl)

    onJavaScriptDialogRequested: request => dismiss(request)
    onAuthenticationDialogRequested: request => dismiss(request)
    onFileDialogRequested: request => dismiss(request)
    onColorDialogRequested: request => dismiss(request)
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
}
