// Fingers and the mouse become the game's touches; the back gesture, the back button and Escape its escape.

const phase = {
    began: 0,
    moved: 1,
    ended: 2,
    canceled: 3
};
const kEscape = 0;

// `game` has touch(finger, phase, x, y) with x and y as fractions of the canvas, key(key), and tapped(),
// which hears every finger that comes down.
export function listen(canvas, game) {
    const down = new Set();  // pointer ids of the fingers on the glass
    const send = (event, what) => {
        const box = canvas.getBoundingClientRect();
        const x = (event.clientX - box.left) / box.width;
        const y = (event.clientY - box.top) / box.height;
        game.touch(event.pointerId, what, x, y);
    };
    canvas.addEventListener('pointerdown', event => {
        if (event.pointerType === 'mouse' && event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);  // a finger that slides off the canvas still ends
        down.add(event.pointerId);
        send(event, phase.began);
        game.tapped();
    });
    canvas.addEventListener('pointermove', event => {
        if (down.has(event.pointerId)) send(event, phase.moved);  // a mouse that only hovers is no touch
    });
    for (const [name, what] of [['pointerup', phase.ended], ['pointercancel', phase.canceled]]) {
        canvas.addEventListener(name, event => {
            if (down.delete(event.pointerId)) send(event, what);
        });
    }

    // One page of history of our own, so that going back asks the game instead of leaving it.
    history.pushState({zimblora: true}, '');
    addEventListener('popstate', () => {
        history.pushState({zimblora: true}, '');
        game.key(kEscape);
    });
    addEventListener('keydown', event => {
        if (event.key === 'Escape' && !event.repeat) game.key(kEscape);
    });
}
