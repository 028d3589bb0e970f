// Offline use once opened: where the page is a secure context (HTTPS or this
// computer), a service worker (sw.js) keeps every file of it. Registered once
// the window has been painted, so that neither its start nor its downloads
// delay the window.

export function keepForOffline() {
  if ('serviceWorker' in navigator && window.isSecureContext) {
    requestAnimationFrame(() => setTimeout(() => navigator.serviceWorker.register('sw.js').catch(() => {})));
  }
}
