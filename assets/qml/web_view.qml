import QtQuick
import QtWebEngine

// One page that cannot leave. The default profile is off the record, and cancels every download.
WebEngineView {
    property real pageScale: 1
    property string vetoedAddress
    signal vetoed

    function showHtml(html: string) { loadHtml(html) }
    function showUrl(address: string) { url = address }

    function report(address) {
        vetoedAddress = address
        vetoed()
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

    onNavigationRequested: request => {
        console.log("NAV", request.navigationType, request.isMainFrame, String(request.url).slice(0,60), loading, loadProgress, String(url).slice(0,40), title.slice(0,20), history.items.rowCount())
        if (request.isMainFrame && request.navigationType !== WebEngineNavigationRequest.TypedNavigation) {
            request.reject()
            report(request.url)
        }
    }
    onNewWindowRequested: request => report(request.requestedUrl)

    onJavaScriptDialogRequested: request => dismiss(request)
    onAuthenticationDialogRequested: request => dismiss(request)
    onFileDialogRequested: request => dismiss(request)
    onColorDialogRequested: request => dismiss(request)
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onJavaScriptConsoleMessage: {}
}
