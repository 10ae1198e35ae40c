// What the game asks of the device: its kind, its language, and a link opened outside the game.

const kind = {
    other: 0,
    android: 1,
    ios: 2
};

export function platform() {
    if (/Android/i.test(navigator.userAgent)) return kind.android;
    // Safari on an iPad says it is a Mac, but a Mac has no touch screen.
    const iPad = /Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1;
    return /iPhone|iPad|iPod/.test(navigator.userAgent) || iPad ? kind.ios : kind.other;
}

export const systemLanguage = () => (navigator.language || '').split('-')[0];

// The game has already asked the parental lock. (With noopener, the browser says nothing of how it went.)
export const openUrl = url => window.open(url, '_blank', 'noopener');
