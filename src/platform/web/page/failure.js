// What the page shows when the game cannot start, or cannot go on: a sleeping fox for the child, and one
// short line for the grown-up, in the site's language, that says what is missing.

const lines = {
    en: {
        webgl: 'This browser cannot draw the game: it has no WebGL2. Try another browser, or turn on its ' +
            'hardware acceleration.',
        files:
            'The list of the game\'s files did not arrive. Check the connection, then open the page again.',
        module:
            'The game itself did not arrive, or this browser cannot run it. Check the connection, then open ' +
            'the page again.',
        contract:
            'This page is older or newer than the game that it found. Close the page and open it again.',
        stopped: 'The game stopped on an error. Open the page again.',
    },
    ru: {
        webgl:
            'Этот браузер не может рисовать игру: в нём нет WebGL2. Попробуйте другой браузер или включите ' +
            'в нём аппаратное ускорение.',
        files: 'Список файлов игры не загрузился. Проверьте связь и откройте страницу снова.',
        module:
            'Сама игра не загрузилась, или этот браузер не может её запустить. Проверьте связь и откройте ' +
            'страницу снова.',
        contract:
            'Эта страница старше или новее игры, которую она нашла. Закройте страницу и откройте её снова.',
        stopped: 'Игра остановилась из-за ошибки. Откройте страницу снова.',
    },
};

// An error that says which of the lines above fits it.
export class Failure extends Error {
    constructor(reason, cause) {
        super(`${reason}: ${cause?.message ?? cause}`, {cause});
        this.reason = reason;
    }
}

// `promise`, whose failure is one of `reason` unless it already has one.
export function failingAs(reason, promise) {
    return promise.catch(error => {
        throw error instanceof Failure ? error : new Failure(reason, error);
    });
}

// Covers the page; the first failure is the one shown.
export function showFailure(error) {
    console.error(`the game cannot go on: ${error.message}`);
    const failure = document.getElementById('failure');
    if (!failure.hidden) return;
    const reason = error instanceof Failure ? error.reason : 'stopped';
    const language = lines[document.documentElement.lang] ? document.documentElement.lang : 'en';
    document.getElementById('failure-line').textContent = lines[language][reason];
    document.getElementById('start')?.remove();
    document.getElementById('game').hidden = true;
    failure.hidden = false;
}
